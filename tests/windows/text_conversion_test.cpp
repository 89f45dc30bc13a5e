// SPDX-License-Identifier: MIT
#include "host/windows/text_conversion.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace numbrix::windows {
namespace {

// Since C++20, u8 literals hold char8_t and don't convert to std::string, so this copies their
// bytes one by one without re-encoding.
std::string utf8(std::u8string_view text) {
    return {text.begin(), text.end()};
}

struct ConversionCase {
    const char* name;
    // A raw pointer, so that a case can pass nullptr; arrays used here must end in 0 because no
    // length goes with them.
    const wchar_t* input;
    std::string expected;
};

// Test listings show the case name instead of the bytes of the struct.
void PrintTo(const ConversionCase& c, std::ostream* os) {
    *os << c.name;
}

class Utf16ToUtf8 : public ::testing::TestWithParam<ConversionCase> {};

// One unpaired surrogate makes the whole expected result empty: the valid letters a and b around
// 0xD834 are not kept either.
TEST_P(Utf16ToUtf8, ConvertsOrGivesEmptyText) {
    EXPECT_EQ(utf16ToUtf8(GetParam().input), GetParam().expected);
}

// wchar_t is UTF-16 on Windows: characters outside the BMP are surrogate pairs.
const wchar_t kUnpairedHigh[] = {L'a', static_cast<wchar_t>(0xD834), L'b', 0};
const wchar_t kUnpairedLow[] = {static_cast<wchar_t>(0xDD1E), L'x', 0};
const wchar_t kReversedPair[] = {static_cast<wchar_t>(0xDD1E), static_cast<wchar_t>(0xD834), 0};
// The terminator directly follows the high surrogate, so this covers looking for a low half at the
// end of the text.
const wchar_t kHighAtEnd[] = {L'z', static_cast<wchar_t>(0xD834), 0};

INSTANTIATE_TEST_SUITE_P(
    Texts, Utf16ToUtf8,
    ::testing::Values(ConversionCase{"Ascii", L"Numbrix 1+2", "Numbrix 1+2"},
                      ConversionCase{"Accents", L"Z\u00fcrich caf\u00e9 \u00b0C km\u00b2",
                                     utf8(u8"Zürich café °C km²")},
                      ConversionCase{"Cjk", L"\u65e5\u672c", utf8(u8"日本")},
                      ConversionCase{"OutsideBmp", L"\U0001D11E and \U0001F600",
                                     utf8(u8"\U0001D11E and \U0001F600")},
                      ConversionCase{"UnpairedHighSurrogate", kUnpairedHigh, ""},
                      ConversionCase{"UnpairedLowSurrogate", kUnpairedLow, ""},
                      ConversionCase{"SurrogatesInWrongOrder", kReversedPair, ""},
                      ConversionCase{"HighSurrogateAtEnd", kHighAtEnd, ""},
                      ConversionCase{"Empty", L"", ""}, ConversionCase{"Missing", nullptr, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Each round adds three UTF-16 units (one for é, a surrogate pair for the emoji) and expects 2 + 4
// bytes, so 150000 units must become 300000 bytes. A size limit or a pair split between chunks
// would show up here.
TEST(Utf16ToUtf8Length, LongTextKeepsEveryCharacter) {
    std::wstring text;
    std::string expected;
    for (int i = 0; i < 50000; ++i) {
        text += L"\u00e9\U0001F600";
        expected += utf8(u8"é\U0001F600");
    }
    EXPECT_EQ(utf16ToUtf8(text.c_str()), expected);
}

}  // namespace
}  // namespace numbrix::windows
