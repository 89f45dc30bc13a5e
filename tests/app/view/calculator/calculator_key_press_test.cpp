// SPDX-License-Identifier: MIT
// Key presses as the X layouts "us", "de" and "fr" deliver them (the typed
// text, Qt's reported key, the layout's unshifted key and the digit on the
// key), read by the calculators' key table.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/view/calculator/calculator_key_table.h"
#include "support/qt_printers.h"

namespace numbrix {
namespace {

// Turns table rows into PressedKey values and compares what calculatorKeyLabel returns with the
// expected label, or with no label at all. The rows pin down which part of a press wins: a typed
// character with a calculator meaning comes before the digit on the key, and the digit is the
// fallback for characters that have none. Parentheses, the caret and the exclamation mark block
// that fallback. The rows share no state, and their names become the test names.
struct PressCase {
    const char* name;
    const char* text;
    // Follows Shift: US Shift+8 reports Key_Asterisk while base stays Key_8.
    int reported;
    // Is 0 where the row has no layout key to give, as for the keypad and Return.
    int base;
    // Belongs to the key, not to what was typed: the French "&" key carries 1 although its
    // unshifted character is no digit.
    int digit;
    bool keypad;
    const char* label;  // nullptr: no label
};

// PressedKey is filled by position and takes keypad before base and digit, unlike PressCase. The
// reported key, base and digit are all int, so swapping them would still compile.
PressedKey pressOf(const PressCase& c) {
    return PressedKey{QString::fromUtf8(c.text), c.reported, c.keypad, c.base, c.digit};
}

// Has to be negative because 0 is a real digit, the one on the 0 key.
constexpr int kNone = -1;

// On the US layout "#" means nothing to the calculator, so Shift+3 falls back to 3, but the "(" of
// Shift+9 yields no label rather than 9. On the French layout key 6 unshifted sends "-", not 6,
// because the typed minus has a meaning.
const std::vector<PressCase> kPresses = {
    // US layout.
    {"us 7", "7", Qt::Key_7, Qt::Key_7, 7, false, "7"},
    {"us shift+8 is the asterisk", "*", Qt::Key_Asterisk, Qt::Key_8, 8, false, "×"},
    {"us shift+= is plus", "+", Qt::Key_Plus, Qt::Key_Equal, kNone, false, "+"},
    {"us equals", "=", Qt::Key_Equal, Qt::Key_Equal, kNone, false, "="},
    {"us minus", "-", Qt::Key_Minus, Qt::Key_Minus, kNone, false, "-"},
    {"us slash", "/", Qt::Key_Slash, Qt::Key_Slash, kNone, false, "÷"},
    {"us shift+5 is percent", "%", Qt::Key_Percent, Qt::Key_5, 5, false, "%"},
    {"us shift+9 is a parenthesis", "(", Qt::Key_ParenLeft, Qt::Key_9, 9, false, nullptr},
    {"us shift+0 is a parenthesis", ")", Qt::Key_ParenRight, Qt::Key_0, 0, false, nullptr},
    {"us shift+6 is the caret", "^", Qt::Key_AsciiCircum, Qt::Key_6, 6, false, nullptr},
    {"us shift+1 is the exclamation mark", "!", Qt::Key_Exclam, Qt::Key_1, 1, false, nullptr},
    {"us shift+3 still types 3", "#", Qt::Key_NumberSign, Qt::Key_3, 3, false, "3"},
    {"us shift+2 still types 2", "@", Qt::Key_At, Qt::Key_2, 2, false, "2"},
    {"us ctrl+7 types 7", "", Qt::Key_7, Qt::Key_7, 7, false, "7"},
    {"us period", ".", Qt::Key_Period, Qt::Key_Period, kNone, false, "."},
    {"us comma", ",", Qt::Key_Comma, Qt::Key_Comma, kNone, false, nullptr},
    {"us letter", "s", Qt::Key_S, Qt::Key_S, kNone, false, nullptr},
    {"return", "\r", Qt::Key_Return, 0, kNone, false, "="},
    {"backspace", "\b", Qt::Key_Backspace, 0, kNone, false, "⌫"},
    {"escape", "\x1b", Qt::Key_Escape, 0, kNone, false, "C"},
    {"delete", "\x7f", Qt::Key_Delete, 0, kNone, false, "AC"},
    // The numeric keypad: its key decides.
    {"keypad asterisk", "*", Qt::Key_Asterisk, 0, kNone, true, "×"},
    {"keypad slash", "/", Qt::Key_Slash, 0, kNone, true, "÷"},
    {"keypad 5", "5", Qt::Key_5, 0, kNone, true, "5"},
    {"keypad enter", "\r", Qt::Key_Enter, 0, kNone, true, "="},
    {"keypad 5 without NumLock", "", Qt::Key_Clear, 0, kNone, true, nullptr},
    {"keypad delete without NumLock", "\x7f", Qt::Key_Delete, 0, kNone, true, "AC"},
    // German layout.
    {"de shift+plus is the asterisk", "*", Qt::Key_Asterisk, Qt::Key_Plus, kNone, false, "×"},
    {"de plus", "+", Qt::Key_Plus, Qt::Key_Plus, kNone, false, "+"},
    {"de shift+7 is the slash", "/", Qt::Key_Slash, Qt::Key_7, 7, false, "÷"},
    {"de shift+0 is equals", "=", Qt::Key_Equal, Qt::Key_0, 0, false, "="},
    {"de shift+8 is a parenthesis", "(", Qt::Key_ParenLeft, Qt::Key_8, 8, false, nullptr},
    {"de shift+3 still types 3", "§", Qt::Key_section, Qt::Key_3, 3, false, "3"},
    {"de z", "z", Qt::Key_Z, Qt::Key_Z, kNone, false, nullptr},
    {"de keypad decimal", ",", Qt::Key_Comma, 0, kNone, true, "."},
    // French layout: the digit row types digits with and without Shift,
    // except where its unshifted character means something of its own.
    {"fr 1 unshifted (&)", "&", Qt::Key_Ampersand, Qt::Key_Ampersand, 1, false, "1"},
    {"fr 1 shifted", "1", Qt::Key_1, Qt::Key_Ampersand, 1, false, "1"},
    {"fr 2 unshifted (é)", "é", Qt::Key_Eacute, Qt::Key_Eacute, 2, false, "2"},
    {"fr 5 unshifted is a parenthesis", "(", Qt::Key_ParenLeft, Qt::Key_ParenLeft, 5, false,
     nullptr},
    {"fr 5 shifted", "5", Qt::Key_5, Qt::Key_ParenLeft, 5, false, "5"},
    {"fr 6 unshifted is minus", "-", Qt::Key_Minus, Qt::Key_Minus, 6, false, "-"},
    {"fr 8 unshifted (_)", "_", Qt::Key_Underscore, Qt::Key_Underscore, 8, false, "8"},
    {"fr 0 unshifted (à)", "à", Qt::Key_Agrave, Qt::Key_Agrave, 0, false, "0"},
    {"fr asterisk key", "*", Qt::Key_Asterisk, Qt::Key_Asterisk, kNone, false, "×"},
    {"fr shift+colon is the slash", "/", Qt::Key_Slash, Qt::Key_Colon, kNone, false, "÷"},
    {"fr shift+semicolon is the point", ".", Qt::Key_Period, Qt::Key_Semicolon, kNone, false, "."},
    {"fr equals", "=", Qt::Key_Equal, Qt::Key_Equal, kNone, false, "="},
    {"fr shift+equals is plus", "+", Qt::Key_Plus, Qt::Key_Equal, kNone, false, "+"},
    {"fr exclamation mark", "!", Qt::Key_Exclam, Qt::Key_Exclam, kNone, false, nullptr},
    // Typed from elsewhere (a compose key, an input method).
    {"typed multiplication sign", "×", Qt::Key_multiply, 0, kNone, false, "×"},
    {"typed division sign", "÷", Qt::Key_division, 0, kNone, false, "÷"},
};

class CalculatorKeyPress : public testing::TestWithParam<PressCase> {};

TEST_P(CalculatorKeyPress, SendsTheLabelTheLayoutMeans) {
    const PressCase& c = GetParam();
    // A null label must become nullopt: fromUtf8(nullptr) would give an optional holding an empty
    // string, which is not equal to nullopt. The optional type spelled out on the other branch
    // gives the conditional a common type.
    const std::optional<QString> expected =
        c.label == nullptr ? std::nullopt : std::optional<QString>(QString::fromUtf8(c.label));
    EXPECT_EQ(calculatorKeyLabel(pressOf(c)), expected);
}

// GoogleTest accepts only letters, digits and underscores in these names, so "us shift+8 is the
// asterisk" runs as "us_shift_8_is_the_asterisk".
INSTANTIATE_TEST_SUITE_P(Layouts, CalculatorKeyPress, testing::ValuesIn(kPresses),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& ch : name) {
                                 // The cast matters for names such as "fr 2 unshifted (é)": their
                                 // UTF-8 bytes can be negative as char, and std::isalnum is
                                 // undefined for such values.
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) {
                                     ch = '_';
                                 }
                             }
                             return name;
                         });

}  // namespace
}  // namespace numbrix
