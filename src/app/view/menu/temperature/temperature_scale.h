// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace numbrix {

// Temperatures convert through degrees Celsius, the scale picked by the unit
// symbol ("°C", "°F", "K", "°R", "°Re"); any other symbol counts as Celsius.
// The operations run in a fixed order, so results are reproducible to the bit.
double toCelsius(std::string_view symbol, double value);
double fromCelsius(std::string_view symbol, double celsius);

inline double convertTemperature(double value, std::string_view fromSymbol,
                                 std::string_view toSymbol) {
    return fromCelsius(toSymbol, toCelsius(fromSymbol, value));
}

}  // namespace numbrix
