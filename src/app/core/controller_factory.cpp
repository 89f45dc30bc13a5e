// SPDX-License-Identifier: MIT
#include "app/core/controller_factory.h"

#include <QHash>

namespace numbrix {
namespace {

// Function-local so registrations from static initialisers of other files
// never see it unconstructed.
QHash<QString, ControllerFactory>& factories() {
    static QHash<QString, ControllerFactory> table;
    return table;
}

}  // namespace

bool registerControllerFactory(const QString& name, ControllerFactory factory) {
    factories().insert(name, std::move(factory));
    return true;
}

Controller* obtainController(const QString& name, ControllerRegistry& registry) {
    auto it = factories().constFind(name);
    return it == factories().constEnd() ? nullptr : (*it)(registry);
}

}  // namespace numbrix
