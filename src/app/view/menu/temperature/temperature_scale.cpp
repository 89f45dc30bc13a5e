// SPDX-License-Identifier: MIT
#include "app/view/menu/temperature/temperature_scale.h"

namespace numbrix {
namespace {

// Turns a value into degrees Celsius and back, choosing the formula by exact comparison with these
// symbols; an unmatched symbol returns the value unchanged. Two scales are linked by one call of
// each function, so a new scale needs a branch in both.
constexpr std::string_view kFahrenheit = "\u00b0F";
constexpr std::string_view kKelvin = "K";
constexpr std::string_view kRankine = "\u00b0R";
constexpr std::string_view kReaumur = "\u00b0Re";

}  // namespace

double toCelsius(std::string_view symbol, double v) {
    if (symbol == kFahrenheit) {
        return ((v - 32.0) * 5.0) / 9.0;
    }
    if (symbol == kKelvin) {
        return v - 273.15;
    }
    if (symbol == kRankine) {
        // 671.67 on this scale is 180 above 491.67, which gives 100 degrees Celsius.
        return ((v - 491.67) * 5.0) / 9.0;
    }
    if (symbol == kReaumur) {
        return v * 1.25;
    }
    return v;
}

double fromCelsius(std::string_view symbol, double t) {
    if (symbol == kFahrenheit) {
        return (t * 9.0) / 5.0 + 32.0;
    }
    if (symbol == kKelvin) {
        return t + 273.15;
    }
    if (symbol == kRankine) {
        // The offset is added before scaling here: 0 degrees Celsius becomes 273.15 * 9 / 5 =
        // 491.67.
        return ((t + 273.15) * 9.0) / 5.0;
    }
    if (symbol == kReaumur) {
        return t * 0.8;
    }
    return t;
}

}  // namespace numbrix
