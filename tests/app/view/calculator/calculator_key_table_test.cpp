// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/view/calculator/calculator_key_table.h"
#include "support/qt_printers.h"

namespace numbrix {
namespace {

// Checks two lookups: from a Qt key and a keypad flag to the label of an on-screen calculator key,
// and from a layout's character to a Qt key. The first runs as one named test per table row, the
// second as a loop inside a single test. In both, input without a meaning must give a definite
// empty answer, nullopt for labels and 0 for Qt keys.
struct KeyCase {
    const char* name;
    int key;
    // Makes a difference for the comma: with the flag set it is the decimal key and gives ".",
    // without it there is no label.
    bool keypad;
    // An empty string would not do for "no label", since it does not compare equal to nullopt.
    std::optional<QString> label;
};

// The nullopt rows guard against stray input: arrows, function keys, a lone Shift and key 0 must
// not type anything.
const std::vector<KeyCase> kKeyCases = {
    {"main digit 0", Qt::Key_0, false, QStringLiteral("0")},
    {"main digit 7", Qt::Key_7, false, QStringLiteral("7")},
    {"main digit 9", Qt::Key_9, false, QStringLiteral("9")},
    {"keypad digit 3", Qt::Key_3, true, QStringLiteral("3")},
    {"plus", Qt::Key_Plus, false, QStringLiteral("+")},
    {"keypad plus", Qt::Key_Plus, true, QStringLiteral("+")},
    {"minus", Qt::Key_Minus, false, QStringLiteral("-")},
    {"keypad multiply", Qt::Key_Asterisk, true, QStringLiteral("×")},
    {"asterisk of the layout", Qt::Key_Asterisk, false, QStringLiteral("×")},
    {"slash", Qt::Key_Slash, false, QStringLiteral("÷")},
    {"keypad divide", Qt::Key_Slash, true, QStringLiteral("÷")},
    {"period", Qt::Key_Period, false, QStringLiteral(".")},
    {"keypad decimal as comma", Qt::Key_Comma, true, QStringLiteral(".")},
    {"comma of the main keyboard", Qt::Key_Comma, false, std::nullopt},
    {"percent", Qt::Key_Percent, false, QStringLiteral("%")},
    {"return", Qt::Key_Return, false, QStringLiteral("=")},
    {"keypad enter", Qt::Key_Enter, true, QStringLiteral("=")},
    {"equals", Qt::Key_Equal, false, QStringLiteral("=")},
    {"backspace", Qt::Key_Backspace, false, QStringLiteral("⌫")},
    {"escape clears", Qt::Key_Escape, false, QStringLiteral("C")},
    {"delete clears all", Qt::Key_Delete, false, QStringLiteral("AC")},
    {"letter", Qt::Key_S, false, std::nullopt},
    {"open parenthesis", Qt::Key_ParenLeft, false, std::nullopt},
    {"caret", Qt::Key_AsciiCircum, false, std::nullopt},
    {"exclamation mark", Qt::Key_Exclam, false, std::nullopt},
    {"function key", Qt::Key_F5, false, std::nullopt},
    {"arrow", Qt::Key_Left, false, std::nullopt},
    {"keypad arrow (NumLock off)", Qt::Key_Home, true, std::nullopt},
    {"shift alone", Qt::Key_Shift, false, std::nullopt},
    {"unknown", Qt::Key_unknown, false, std::nullopt},
    {"no key", 0, false, std::nullopt},
};

class CalculatorKeyLabel : public testing::TestWithParam<KeyCase> {};

TEST_P(CalculatorKeyLabel, MapsTheKeyToTheOnScreenLabel) {
    const KeyCase& c = GetParam();
    EXPECT_EQ(calculatorKeyLabel({c.key, c.keypad}), c.label);
}

// Two rows whose names differ in punctuation alone would collide once it is replaced, and
// GoogleTest rejects duplicate names.
INSTANTIATE_TEST_SUITE_P(KeyTable, CalculatorKeyLabel, testing::ValuesIn(kKeyCases),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& ch : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) {
                                     ch = '_';
                                 }
                             }
                             return name;
                         });

// The X and Windows layouts give the physical key's unshifted character;
// it must land on the Qt key the table knows, and nothing else.
TEST(LayoutCharacter, BecomesTheQtKeyOfThatCharacter) {
    // Qt has one key code per letter, so 'a' gives Key_A and the lowercase é gives Key_Eacute.
    // Space expects 0 although Qt does have a key code for it.
    const struct {
        char32_t character;
        int key;
    } cases[] = {
        {U'8', Qt::Key_8},
        {U'0', Qt::Key_0},
        {U'=', Qt::Key_Equal},
        {U'/', Qt::Key_Slash},
        {U'*', Qt::Key_Asterisk},
        {U'+', Qt::Key_Plus},
        {U'-', Qt::Key_Minus},
        {U'%', Qt::Key_Percent},
        {U'.', Qt::Key_Period},
        {U'a', Qt::Key_A},
        {U'z', Qt::Key_Z},
        {U'Q', Qt::Key_Q},
        {U'&', Qt::Key_Ampersand},
        {U'\u00e9', Qt::Key_Eacute},
        {U' ', 0},
        {0, 0},
        {U'\t', 0},
        {U'\u20ac', 0},
    };
    for (const auto& c : cases) {
        // The cast prints the code point as a number, in hex to match the U+ notation, so é
        // appears as U+e9 if its case fails.
        EXPECT_EQ(qtKeyForLayoutCharacter(c.character), c.key)
            << "character U+" << std::hex << static_cast<unsigned>(c.character);
    }
}

}  // namespace
}  // namespace numbrix
