// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "app/view/menu/converter/unit_records.h"

namespace numbrix {

// The units of the seven quantities whose units differ by constant factors,
// in picker order (tables in linear_unit_tables.cpp). Each quantity has a
// unit type of its own, so a mass unit cannot be handed where an area unit
// is meant. `factor` base units make one unit.
using AreaUnit = FactorUnit<struct AreaQuantity>;  // base: the square metre
using DataUnit = FactorUnit<struct DataQuantity>;  // base: the byte, each step 1024 times the last
using LengthUnit = FactorUnit<struct LengthQuantity>;  // base: the metre
using MassUnit = FactorUnit<struct MassQuantity>;      // base: the gram
using SpeedUnit = FactorUnit<struct SpeedQuantity>;    // base: the metre per second
using TimeUnit = FactorUnit<struct TimeQuantity>;      // base: the second (a year is 365 days)
using VolumeUnit = FactorUnit<struct VolumeQuantity>;  // base: the litre (the cubic decimetre)

const std::vector<AreaUnit>& areaUnits();
const std::vector<DataUnit>& dataUnits();
const std::vector<LengthUnit>& lengthUnits();
const std::vector<MassUnit>& massUnits();
const std::vector<SpeedUnit>& speedUnits();
const std::vector<TimeUnit>& timeUnits();
const std::vector<VolumeUnit>& volumeUnits();

}  // namespace numbrix
