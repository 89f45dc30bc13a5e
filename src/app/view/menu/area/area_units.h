// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "app/view/menu/converter/unit_records.h"

namespace numbrix {

// A unit of area; the base unit is the square metre.
using AreaUnit = FactorUnit<struct AreaQuantity>;

// The units in picker order.
const std::vector<AreaUnit>& areaUnits();

}  // namespace numbrix
