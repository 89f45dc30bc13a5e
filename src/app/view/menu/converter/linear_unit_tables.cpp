// SPDX-License-Identifier: MIT
#include "app/view/menu/converter/linear_units.h"

namespace numbrix {
namespace {

// name, symbol, factor, one table per quantity in picker order: the factors are
// exactly the values written here (or the fractions, rounded once), not the
// exact physical constants.

// Base unit: the square metre.
constexpr FactorUnitRow kAreaRows[] = {
    {"Square Kilometer", "km\u00b2", 1000000.0},
    {"Hectare", "ha", 10000.0},
    {"Are", "a", 100.0},
    {"Square Meter", "m\u00b2", 1.0},
    {"Square Decimeter", "dm\u00b2", 0.01},
    {"Square Centimeter", "cm\u00b2", 0.0001},
    {"Square Millimeter", "mm\u00b2", 0.000001},
    {"Square Micron", "\u00b5m\u00b2", 1e-12},  // the micro sign, not the Greek mu
    {"Acre", "ac", 4046.856},
    {"Square Mile", "mi\u00b2", 2589988.11},
    {"Square Yard", "yd\u00b2", 0.836127},
    {"Square Foot", "ft\u00b2", 0.092903},
    {"Square Inch", "in\u00b2", 0.00064516},
    {"Square Rod", "rd\u00b2", 25.2929},
    {"Qing", "qing", 66666.7},
    {"Mu", "mu", 666.67},
    {"Square Chi", "chi\u00b2", 0.111},
    {"Square Cun", "cun\u00b2", 1.0 / 900.0},  // (1/30 m)²
    {"Square Kilometer Gongli", "gongli\u00b2", 1000000.0},
};

// Base unit: the byte, each step 1024 times the last.
constexpr FactorUnitRow kDataRows[] = {
    {"Byte", "B", 1.0},
    {"Kilobyte KB", "KB", 1024.0},
    {"Megabyte MB", "MB", 1048576.0},
    {"Gigabyte GB", "GB", 1073741824.0},
    {"Terabyte TB", "TB", 1099511627776.0},
    {"Petabyte PB", "PB", 1125899906842624.0},
};

// Base unit: the metre.
constexpr FactorUnitRow kLengthRows[] = {
    {"Kilometer", "km", 1000.0},
    {"Meter", "m", 1.0},
    {"Decimeter", "dm", 0.1},
    {"Centimeter", "cm", 0.01},
    {"Millimeter", "mm", 0.001},
    {"Micrometer", "\u03bcm", 0.000001},  // the Greek mu, not the micro sign
    {"Nanometer", "nm", 1e-9},
    {"Picometer", "pm", 1e-12},
    {"Nautical Mile", "nmi", 1852.0},
    {"Mile", "mi", 1609.344},
    {"Furlong", "fur", 201.168},
    {"Fathom", "ftm", 1.8288},
    {"Yard", "yd", 0.9144},
    {"Foot", "ft", 0.3048},
    {"Inch", "in", 0.0254},
    {"Gongli", "gongli", 1000.0},
    {"Li", "li", 500.0},
    {"Zhang", "zhang", 10.0 / 3.0},
    {"Chi", "chi", 1.0 / 3.0},
    {"Cun", "cun", 1.0 / 30.0},
    {"Fen", "fen", 1.0 / 300.0},
    {"Lii", "lii", 1.0 / 3000.0},
    {"Hao", "hao", 1.0 / 30000.0},
    {"Parsec", "pc", 3.085677581e16},
    {"Light year", "ly", 9.460730472e15},
    {"Astronomical Unit", "AU", 149597870700.0},
    {"Lunar distance", "ld", 384400000.0},
};

// Base unit: the gram.
constexpr FactorUnitRow kMassRows[] = {
    {"Tonne", "t", 1000000.0},
    {"Kilogram", "kg", 1000.0},
    {"Gram", "g", 1.0},
    {"Milligram", "mg", 0.001},
    {"Microgram", "\u03bcg", 0.000001},  // the Greek mu, not the micro sign
    {"Quintal", "q", 100000.0},
    {"Pound", "lb", 453.59237},
    {"Ounce", "oz", 28.3495231},
    {"Carat", "ct", 0.2},
    {"Grain", "gr", 0.06479891},
    {"Long ton", "l.t", 1016046.91},
    {"Short ton", "sh.t", 907184.74},
    {"UK hundredweight", "UK cwt", 50802.345},
    {"US hundredweight", "US cwt", 45359.237},
    {"Stone", "st", 6350.29},
    {"Dram", "dr", 1.7718452},
    {"Dan", "dan", 50000.0},
    {"Jin", "jin", 500.0},
    {"Liang", "liang", 50.0},
    {"Qian", "qian", 5.0},
    {"Jit (Taiwan)", "jin (tw)", 600.0},
};

// Base unit: the metre per second.
constexpr FactorUnitRow kSpeedRows[] = {
    {"Lightspeed", "c", 299792458.0},         {"Mach", "Ma", 340.3},
    {"Meter per second", "m/s", 1.0},         {"Kilometer per hour", "km/h", 0.277777778},
    {"Kilometer per second", "km/s", 1000.0}, {"Knot", "kn", 0.514444444},
    {"Mile per hour", "mph", 0.44704},        {"Foot per second", "fps", 0.3048},
    {"Inch per second", "ips", 0.0254},
};

// Base unit: the second (a year is 365 days).
constexpr FactorUnitRow kTimeRows[] = {
    {"Year", "yr", 31536000.0},  // 365 days
    {"Week", "wk", 604800.0},
    {"Day", "d", 86400.0},
    {"Hour", "h", 3600.0},
    {"Minute", "min", 60.0},
    {"Second", "s", 1.0},
    {"Millisecond", "ms", 0.001},
    {"Microsecond", "\u03bcs", 0.000001},  // the Greek mu, not the micro sign
    {"Nanosecond", "ns", 1e-9},
    {"Picosecond", "ps", 1e-12},
};

// Base unit: the litre (the cubic decimetre).
constexpr FactorUnitRow kVolumeRows[] = {
    {"Cubic meter", "m\u00b3", 1000.0},
    {"Cubic decimeter", "dm\u00b3", 1.0},
    {"Cubic centimeter", "cm\u00b3", 0.001},
    {"Cubic millimeter", "mm\u00b3", 0.000001},
    {"Hectoliter", "hl", 100.0},
    {"Liter", "l", 1.0},
    {"Deciliter", "dl", 0.1},
    {"Centiliter", "cl", 0.01},
    {"Milliliter", "ml", 0.001},
    {"Cubic foot", "ft\u00b3", 28.3168466},
    {"Cubic inch", "in\u00b3", 0.0163871},
    {"Cubic yard", "yd\u00b3", 764.554858},
    {"Acre-foot", "af\u00b3", 1233481.84},
};

}  // namespace

const std::vector<AreaUnit>& areaUnits() {
    static const std::vector<AreaUnit> units = makeFactorUnits<AreaUnit>(kAreaRows);
    return units;
}

const std::vector<DataUnit>& dataUnits() {
    static const std::vector<DataUnit> units = makeFactorUnits<DataUnit>(kDataRows);
    return units;
}

const std::vector<LengthUnit>& lengthUnits() {
    static const std::vector<LengthUnit> units = makeFactorUnits<LengthUnit>(kLengthRows);
    return units;
}

const std::vector<MassUnit>& massUnits() {
    static const std::vector<MassUnit> units = makeFactorUnits<MassUnit>(kMassRows);
    return units;
}

const std::vector<SpeedUnit>& speedUnits() {
    static const std::vector<SpeedUnit> units = makeFactorUnits<SpeedUnit>(kSpeedRows);
    return units;
}

const std::vector<TimeUnit>& timeUnits() {
    static const std::vector<TimeUnit> units = makeFactorUnits<TimeUnit>(kTimeRows);
    return units;
}

const std::vector<VolumeUnit>& volumeUnits() {
    static const std::vector<VolumeUnit> units = makeFactorUnits<VolumeUnit>(kVolumeRows);
    return units;
}

}  // namespace numbrix
