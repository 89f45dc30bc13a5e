// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "app/keys/keyboard_table.h"
#include "support/qt_printers.h"

namespace numbrix {
namespace {

// Each key and character of the table reaches its own row: no row is
// shadowed by an earlier one listing the same key.
TEST(KeyboardTable, EveryKeyReachesItsOwnRow) {
    // Looks up every key a row lists and expects to come back to that row. Rows are compared by
    // label.
    for (const KeyboardRow& row : calculatorKeyboardRows()) {
        SCOPED_TRACE(row.label.toStdString());
        for (const int key : row.keys) {
            // The flag tells the main block from the keypad, as the same key code may be listed
            // for either.
            const KeyboardRow* found = rowOfKey(calculatorKeyboardRows(), {key, false});
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->label, row.label);
        }
        for (const int key : row.keypadKeys) {
            const KeyboardRow* found = rowOfKey(calculatorKeyboardRows(), {key, true});
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->label, row.label);
        }
        for (const QChar character : row.characters) {
            // The key code is 0 here, so the character alone has to lead to the label.
            const CharacterReading reading =
                readTypedCharacter(PressedKey{QString(character), 0, false, 0, -1});
            EXPECT_EQ(reading.reading, TypedCharacter::Label);
            EXPECT_EQ(reading.label, row.label);
        }
    }
}

TEST(KeyboardTable, NamesTheKeysAsAPersonReadsThem) {
    const struct {
        const char* label;
        QStringList withKeypad;
        QStringList mainBlock;
    } cases[] = {
        {"×", {"*", "Num *"}, {"*"}},
        {"÷", {"/", "Num /"}, {"/"}},
        {"=", {"=", "Enter", "Num Enter", "Num ="}, {"=", "Enter"}},
        {".", {".", "Num ."}, {"."}},
        {"7", {"7", "Num 7"}, {"7"}},
        {"%", {"%"}, {"%"}},
        {"⌫", {"Backspace"}, {"Backspace"}},
        {"C", {"Esc"}, {"Esc"}},
        {"AC", {"Delete"}, {"Delete"}},
    };
    // Names of keypad keys carry the prefix Num. For the equals key this separates Enter from Num
    // Enter, which are two different keys.
    for (const auto& c : cases) {
        const QString label = QString::fromUtf8(c.label);
        SCOPED_TRACE(c.label);
        const KeyboardRow* row = rowOfLabel(calculatorKeyboardRows(), label);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(keyNamesOf(*row), c.withKeypad);
        // With false the keypad names are left out: × gives * alone instead of * and Num *.
        EXPECT_EQ(keyNamesOf(*row, false), c.mainBlock);
    }
}

TEST(KeyboardTable, CharactersWithoutKeyAreTheOnesTheTableNames) {
    // NoKey is an answer of its own: the character is recognised, but no calculator key stands for
    // it.
    for (const char* typed : {"(", ")", "^", "!"}) {
        EXPECT_EQ(readTypedCharacter(PressedKey{QString::fromUtf8(typed), 0, false, 0, -1}).reading,
                  TypedCharacter::NoKey)
            << typed;
    }
    // Undecided means that the text settles nothing. Empty text and text of two characters end
    // here too, since only a single character can be looked up.
    for (const char* typed : {"#", "&", "a", "", "12", ",", "?"}) {
        EXPECT_EQ(readTypedCharacter(PressedKey{QString::fromUtf8(typed), 0, false, 0, -1}).reading,
                  TypedCharacter::Undecided)
            << typed;
    }
    // The keypad is read by its keys.
    EXPECT_EQ(
        readTypedCharacter(PressedKey{QStringLiteral("*"), Qt::Key_Asterisk, true, 0, -1}).reading,
        TypedCharacter::Undecided);
}

}  // namespace
}  // namespace numbrix
