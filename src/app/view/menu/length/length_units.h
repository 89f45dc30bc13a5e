// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "app/view/menu/converter/unit_records.h"

namespace numbrix {

// A unit of length; the base unit is the metre.
using LengthUnit = FactorUnit<struct LengthQuantity>;

// The units in picker order.
const std::vector<LengthUnit>& lengthUnits();

}  // namespace numbrix
