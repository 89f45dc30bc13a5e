// SPDX-License-Identifier: MIT
#include "host/windows/command_line.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "child_process.h"

namespace numbrix::windows {
namespace {

using Arguments = std::vector<std::string>;

// Since C++20 a u8 literal is made of char8_t and does not convert to std::string, so its bytes
// are copied one by one, with no re-encoding.
std::string utf8(std::u8string_view text) {
    return {text.begin(), text.end()};
}

struct CommandLineCase {
    const char* name;
    // Starts with the program name, which expected leaves out.
    const wchar_t* commandLine;
    Arguments expected;
};

// Test listings show the case name instead of the bytes of the struct.
void PrintTo(const CommandLineCase& c, std::ostream* os) {
    *os << c.name;
}

class ArgumentsOfCommandLine : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(ArgumentsOfCommandLine, DropsProgramNameAndKeepsOrder) {
    EXPECT_EQ(argumentsOfCommandLine(GetParam().commandLine), GetParam().expected);
}

const wchar_t kLoneSurrogateArgument[] = {L'q', L' ', L'a', L' ', static_cast<wchar_t>(0xD800),
                                          L' ', L'b', 0};

// Backslashes count only before a quote: an odd number makes the quote literal, an even number is
// halved. So \"C:\\My Files\\\" in source, one backslash before the last quote, ends in a literal
// quote, while c followed by two backslashes and a quote yields c and one backslash.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, ArgumentsOfCommandLine,
    ::testing::Values(
        CommandLineCase{"NoArguments", L"quantora.exe", {}},
        CommandLineCase{"NoArgumentsTrailingBlanks", L"quantora.exe   ", {}},
        CommandLineCase{"TwoPlain", L"quantora.exe a b", {"a", "b"}},
        CommandLineCase{
            "QuotedProgramWithSpaces", L"\"C:\\Program Files\\Numbrix\\quantora.exe\" a", {"a"}},
        CommandLineCase{"QuotedArgumentsWithSpaces",
                        L"quantora.exe \"hello world\" x \"C:\\My Files\\\"",
                        {"hello world", "x", "C:\\My Files\""}},
        CommandLineCase{"EmptyArguments", L"quantora.exe \"\" b \"\"", {"", "b", ""}},
        CommandLineCase{"EscapedQuote", L"quantora.exe a\\\"b \"c\\\\\"", {"a\"b", "c\\"}},
        CommandLineCase{"NonAscii",
                        L"quantora.exe Z\u00fcrich \u65e5\u672c \U0001F600",
                        {utf8(u8"Zürich"), utf8(u8"日本"), utf8(u8"\U0001F600")}},
        // An argument that cannot be converted keeps its place as an empty text.
        CommandLineCase{"UnconvertibleArgumentStays", kLoneSurrogateArgument, {"a", "", "b"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each part must end with a null; bytes after the last null are dropped. Nulls rather than line
// breaks keep empty arguments visible: a, null, null, b, null gives "a", "" and "b".
Arguments splitAtNulls(const std::string& bytes) {
    Arguments parts;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find('\0', start)) != std::string::npos; start = end + 1) {
        parts.push_back(bytes.substr(start, end - start));
    }
    return parts;
}

// The whole path through the process: CreateProcess hands the child its wide
// command line, and the child reports what commandLineArguments() made of it.
TEST(CommandLineArguments, ChildProcessReceivesItsOwnArgumentsAsUtf8) {
    const testing::ChildResult child = testing::runSelf(
        L"--child-print-arguments \"two words\" \"\" Z\u00fcrich \U0001F600", true);
    // Checked first, because the output of a child that failed says nothing about its arguments.
    ASSERT_EQ(child.exitCode, 0u);
    const Arguments expected = {"--child-print-arguments", "two words", "", utf8(u8"Zürich"),
                                utf8(u8"\U0001F600")};
    EXPECT_EQ(splitAtNulls(child.output), expected);
}

}  // namespace
}  // namespace numbrix::windows
