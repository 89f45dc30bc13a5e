// SPDX-License-Identifier: MIT
#include "app/view/menu/volume/volume_controller.h"

#include "app/core/controller_factory.h"

namespace numbrix {
namespace {

// Joins the volume units to the shared linear converter; setup() names the settings keys, the
// default units Liter (5) and Milliliter (8), and the result rule, plus a "1" that the speed and
// time setups omit.
LinearConverterSetup setup() {
    return {UnitMemory{QStringLiteral("volumeFromUnit"), QStringLiteral("volumeToUnit"), 5, 8},
            kVolumeRule, QStringLiteral("1")};
}

}  // namespace

VolumeController::VolumeController(QObject* parent)
    : LinearConverter(labelsOf(volumeUnits()), factorsOf(volumeUnits()), setup(), parent) {}

NUMBRIX_REGISTER_CONTROLLER(VolumeController)

}  // namespace numbrix
