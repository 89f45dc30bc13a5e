// SPDX-License-Identifier: MIT
#include "app/core/qml_controllers.h"

#include <QLoggingCategory>
#include <QQmlEngine>

#include "app/core/controller_factory.h"

namespace numbrix {

Q_LOGGING_CATEGORY(lcControllers, "numbrix.controllers")

QVariant QmlControllers::get(const QString& name) const {
    Controller* controller = obtainController(name, ControllerRegistry::instance());
    if (controller == nullptr) {
        qCWarning(lcControllers) << "no controller registered under" << name;
        return QVariant::fromValue<QObject*>(nullptr);
    }
    // The registry owns every controller; QML must never collect one.
    QQmlEngine::setObjectOwnership(controller, QQmlEngine::CppOwnership);
    return QVariant::fromValue<QObject*>(controller);
}

}  // namespace numbrix
