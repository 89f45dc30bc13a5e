// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "app/view/menu/converter/unit_records.h"

namespace numbrix {

// A unit of time; the base unit is the second (a year is 365 days).
using TimeUnit = FactorUnit<struct TimeQuantity>;

// The units in picker order.
const std::vector<TimeUnit>& timeUnits();

}  // namespace numbrix
