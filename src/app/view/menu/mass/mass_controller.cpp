// SPDX-License-Identifier: MIT
#include "app/view/menu/mass/mass_controller.h"

#include "app/core/controller_factory.h"

namespace numbrix {
namespace {

// Builds the mass converter on settings keys of its own. The defaults are positions 1 and 2,
// kilogram to gram; position 0 is the tonne.
LinearConverterSetup setup() {
    return {UnitMemory{QStringLiteral("massFromUnit"), QStringLiteral("massToUnit"), 1, 2},
            kLengthMassSpeedRule};
}

}  // namespace

MassController::MassController(QObject* parent)
    : LinearConverter(labelsOf(massUnits()), factorsOf(massUnits()), setup(), parent) {}

NUMBRIX_REGISTER_CONTROLLER(MassController)

}  // namespace numbrix
