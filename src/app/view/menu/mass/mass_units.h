// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "app/view/menu/converter/unit_records.h"

namespace numbrix {

// A unit of mass; the base unit is the gram.
using MassUnit = FactorUnit<struct MassQuantity>;

// The units in picker order.
const std::vector<MassUnit>& massUnits();

}  // namespace numbrix
