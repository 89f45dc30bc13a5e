// SPDX-License-Identifier: MIT
#include "app/view/menu/length/length_controller.h"

#include "app/core/controller_factory.h"

namespace numbrix {
namespace {

// Builds the length converter, kilometres to metres by default. A remembered symbol that is not in
// this list, such as a data unit under the same key text, gives way to the default.
LinearConverterSetup setup() {
    return {UnitMemory{QStringLiteral("fromUnit"), QStringLiteral("toUnit"), 0, 1},
            kLengthMassSpeedRule};
}

}  // namespace

LengthController::LengthController(QObject* parent)
    : LinearConverter(labelsOf(lengthUnits()), factorsOf(lengthUnits()), setup(), parent) {}

NUMBRIX_REGISTER_CONTROLLER(LengthController)

}  // namespace numbrix
