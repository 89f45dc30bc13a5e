// SPDX-License-Identifier: MIT
#include "host/windows/text_conversion.h"

#include <windows.h>

#include <cwchar>

namespace numbrix::windows {

std::string utf16ToUtf8(const wchar_t* text) {
    if (text == nullptr) {
        return {};
    }
    // Measuring with the terminator (-1) lets the system walk the text once;
    // WC_ERR_INVALID_CHARS makes it fail instead of inventing U+FFFD.
    const int withTerminator = ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, -1,
                                                     nullptr, 0, nullptr, nullptr);
    if (withTerminator <= 1) {
        return {};
    }
    const std::size_t length = std::wcslen(text);
    std::string utf8(static_cast<std::size_t>(withTerminator - 1), '\0');
    const int written =
        ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, static_cast<int>(length),
                              utf8.data(), static_cast<int>(utf8.size()), nullptr, nullptr);
    if (written <= 0) {
        return {};
    }
    utf8.resize(static_cast<std::size_t>(written));
    return utf8;
}

}  // namespace numbrix::windows
