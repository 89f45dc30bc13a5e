// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>

#include "app/core/controller_registry.h"

namespace numbrix {

// Screens ask for controllers by class name ("MassController"). Each feature
// registers a factory for its controllers from its own .cpp file, so the
// screens and the command-line companion find them without a central list.
using ControllerFactory = std::function<Controller*(ControllerRegistry&)>;

// Returns true so it can initialise a static in the feature's .cpp file.
bool registerControllerFactory(const QString& name, ControllerFactory factory);

// The registered controller of that class, created (and registered, with its
// onInit) first when there is none. Nullptr for an unknown name.
Controller* obtainController(const QString& name, ControllerRegistry& registry);

}  // namespace numbrix

// Registers a controller type whose constructor takes no arguments.
#define NUMBRIX_REGISTER_CONTROLLER(Type)                                       \
    namespace {                                                                 \
    const bool registered##Type = ::numbrix::registerControllerFactory(         \
        QStringLiteral(#Type),                                                  \
        [](::numbrix::ControllerRegistry& registry) -> ::numbrix::Controller* { \
            return registry.obtain<Type>();                                     \
        });                                                                     \
    }
