// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "app/view/menu/converter/unit_records.h"

namespace numbrix {

// A unit of volume; the base unit is the litre (the cubic decimetre).
using VolumeUnit = FactorUnit<struct VolumeQuantity>;

// The units in picker order.
const std::vector<VolumeUnit>& volumeUnits();

}  // namespace numbrix
