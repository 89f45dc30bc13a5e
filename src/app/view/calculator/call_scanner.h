// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace numbrix {

// Replaces, in one left-to-right pass, each call `name(ARG)` whose argument
// holds no parenthesis: the leftmost non-overlapping matches of the pattern
// name\(([^()]*)\), each by `replace(ARG)`. With `skipAfterA`, a call whose
// name directly follows an "a" is not a match (so "sin(" inside "asin(" is
// left alone); the check reads the text before replacement. Linear in the
// length of the text.
std::string replaceSimpleCalls(std::string_view text, std::string_view name, bool skipAfterA,
                               const std::function<std::string(std::string_view)>& replace);

}  // namespace numbrix
