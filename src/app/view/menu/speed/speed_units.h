// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "app/view/menu/converter/unit_records.h"

namespace numbrix {

// A unit of speed; the base unit is the metre per second. Speed shares its settings keys with mass
// and temperature.
using SpeedUnit = FactorUnit<struct SpeedQuantity>;

// The units in picker order.
const std::vector<SpeedUnit>& speedUnits();

}  // namespace numbrix
