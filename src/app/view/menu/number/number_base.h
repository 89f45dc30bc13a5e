// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace numbrix {

// The signed 64-bit value of `text` read as digits of `base` (2 to 16; the
// letters A to F, either case, are the digits 10 to 15). Nothing for an empty
// text, any character that is not a digit of the base (a sign or a point
// too), or a value above the largest signed 64-bit integer.
std::optional<std::int64_t> parseInBase(std::string_view text, int base);

// `value` in `base` (2 to 16) with upper-case letters and a leading "-" for a
// negative value.
std::string writeInBase(std::int64_t value, int base);

}  // namespace numbrix
