// SPDX-License-Identifier: MIT
#include "app/view/menu/data/data_controller.h"

#include "app/core/controller_factory.h"

namespace numbrix {
namespace {

// Builds the data size converter from its unit table. With nothing remembered it starts at
// positions 0 and 1, bytes to kilobytes.
LinearConverterSetup setup() {
    return {UnitMemory{QStringLiteral("fromUnit"), QStringLiteral("toUnit"), 0, 1}, kDataRule};
}

}  // namespace

DataController::DataController(QObject* parent)
    : LinearConverter(labelsOf(dataUnits()), factorsOf(dataUnits()), setup(), parent) {}

NUMBRIX_REGISTER_CONTROLLER(DataController)

}  // namespace numbrix
