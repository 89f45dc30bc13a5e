// SPDX-License-Identifier: MIT
// textToDouble on arbitrary text, and every writer on the double it gives (or
// on the input's first eight bytes taken as a double): the shortest texts must
// read back to the very same double, the rounded ones must stay readable.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "numeric/number_text.h"

using namespace numbrix;

namespace {

bool sameValue(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void checkWriters(double x, int digits) {
    check(sameValue(*textToDouble(doubleToText(x)), x));
    check(sameValue(*textToDouble(toPlainDecimalText(x)), x));
    const std::string whole = wholeNumberText(x);
    check(textToDouble(whole).has_value());

    const std::string fixed = toFixedText(x, digits);
    const auto fixedValue = textToDouble(fixed);
    check(fixedValue.has_value());
    if (std::isfinite(x) && std::fabs(x) < 1e21) {
        // Rounding moves the value by at most half a unit of the last place.
        check(std::fabs(*fixedValue - x) <=
              0.5 * std::pow(10.0, -digits) * (1 + 1e-12) + std::fabs(x) * 1e-15);
    }
    check(textToDouble(toExponentialText(x, digits)).has_value());

    const std::string pattern = decimalPatternText(x, false);
    const auto patternValue = textToDouble(pattern);
    check(patternValue.has_value());
    if (std::isfinite(x) && std::fabs(x) < 1e15) {
        check(std::fabs(*patternValue - x) <= 0.6e-8 + std::fabs(x) * 1e-15);
    }
    (void)decimalPatternText(x, true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const int digits = size > 0 ? data[0] % 21 : 2;
    if (const auto value = textToDouble(text)) {
        checkWriters(*value, digits);
    }
    if (size >= sizeof(double)) {
        double raw = 0;
        std::memcpy(&raw, data, sizeof raw);
        checkWriters(raw, digits);
    }
    return 0;
}
