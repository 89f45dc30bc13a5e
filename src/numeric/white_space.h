// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace numbrix {

// The text without leading and trailing Unicode white space (UTF-8): the
// ASCII controls \t..\r, space, U+0085, U+00A0, U+1680, U+2000..U+200A,
// U+2028, U+2029, U+202F, U+205F, U+3000 and U+FEFF.
std::string_view trimWhiteSpace(std::string_view text);

}  // namespace numbrix
