// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "app/view/menu/converter/unit_records.h"

namespace numbrix {

// A unit of data size; the base unit is the byte, each step 1024 times the last.
using DataUnit = FactorUnit<struct DataQuantity>;

// The units in picker order.
const std::vector<DataUnit>& dataUnits();

}  // namespace numbrix
