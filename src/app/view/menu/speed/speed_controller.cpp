// SPDX-License-Identifier: MIT
#include "app/view/menu/speed/speed_controller.h"

#include "app/core/controller_factory.h"

namespace numbrix {
namespace {

// Joins the speed units to the shared linear converter, drawing labels and factors from the same
// list; setup() adds the settings keys, the default units Mach (1) and Meter per second (2), and
// the result rule.
LinearConverterSetup setup() {
    return {UnitMemory{QStringLiteral("massFromUnit"), QStringLiteral("massToUnit"), 1, 2},
            kLengthMassSpeedRule};
}

}  // namespace

SpeedController::SpeedController(QObject* parent)
    : LinearConverter(labelsOf(speedUnits()), factorsOf(speedUnits()), setup(), parent) {}

NUMBRIX_REGISTER_CONTROLLER(SpeedController)

}  // namespace numbrix
