// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace numbrix {

// How a converter writes a converted value. Zero is always "0"; a magnitude
// inside [plainLowerBound, 1e8] (both bounds included) is written plainly,
// anything else, infinities included, exponentially.
struct ResultRule {
    enum class Plain {
        FixedEightTrimmed,  // eight fixed digits, trailing zeros and point dropped
        Pattern,            // the "#,###.########" pattern without group separators
        GroupedPattern,     // the same pattern with its group separators
    };

    double plainLowerBound;
    Plain plain;
    int exponentDigits;            // digits after the point of the exponential form
    bool trimExponentialMantissa;  // drop trailing zeros (and a bare point) before "e"
};

// The rules the converters use.
inline constexpr ResultRule kAreaRule{1e-4, ResultRule::Plain::FixedEightTrimmed, 2, false};
inline constexpr ResultRule kDataRule{1e-4, ResultRule::Plain::Pattern, 2, false};
inline constexpr ResultRule kLengthMassSpeedRule{1e-6, ResultRule::Plain::Pattern, 6, false};
inline constexpr ResultRule kVolumeRule{1e-6, ResultRule::Plain::Pattern, 6, true};
inline constexpr ResultRule kTimeRule{1e-6, ResultRule::Plain::Pattern, 8, true};
inline constexpr ResultRule kTemperatureRule{1e-6, ResultRule::Plain::GroupedPattern, 8, true};

// The text a converter row shows for the converted value x.
std::string resultText(double x, const ResultRule& rule);

}  // namespace numbrix
