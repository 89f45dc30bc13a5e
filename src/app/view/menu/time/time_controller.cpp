// SPDX-License-Identifier: MIT
#include "app/view/menu/time/time_controller.h"

#include "app/core/controller_factory.h"

namespace numbrix {
namespace {

// Joins the time units to the shared linear converter; setup() names the settings keys, the
// default units Hour (3) and Minute (4), which are positions in timeUnits(), and the result rule.
LinearConverterSetup setup() {
    return {UnitMemory{QStringLiteral("timeFromUnit"), QStringLiteral("timeToUnit"), 3, 4},
            kTimeRule};
}

}  // namespace

TimeController::TimeController(QObject* parent)
    : LinearConverter(labelsOf(timeUnits()), factorsOf(timeUnits()), setup(), parent) {}

NUMBRIX_REGISTER_CONTROLLER(TimeController)

}  // namespace numbrix
