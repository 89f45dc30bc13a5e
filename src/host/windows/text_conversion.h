// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace numbrix::windows {

// The UTF-8 form of a null-terminated UTF-16 text. A missing text, an empty
// text and a text the system refuses to convert (an unpaired surrogate, say)
// all give an empty result, so callers never see a half-converted text.
std::string utf16ToUtf8(const wchar_t* text);

}  // namespace numbrix::windows
