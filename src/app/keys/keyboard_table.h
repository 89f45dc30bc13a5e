// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "app/keys/logical_key.h"

namespace numbrix {

// One row of a keyboard table: an on-screen key (or a screen's action) and
// the keyboard's ways of sending it. The tables drive the key handling and
// are listed as they are (the keys sheet, a key's tooltip), so what the
// program says about its keys is what it does.
struct KeyboardRow {
    // The label of the on-screen key it sends ("7", "×", "⌫"), or what it
    // does where no key shows it ("Next control").
    QString label;
    // Characters that send it when a key types them, whatever key that is
    // ("*" and "×" send "×").
    QString characters;
    // Keys of the main block (Qt::Key, by their meaning in the layout).
    QList<int> keys;
    // Keys of the numeric keypad.
    QList<int> keypadKeys;
    // Keys only a sheet lists, such as "Shift+Tab" (none of the others).
    QStringList shortcuts;
};

// The calculators' keys, the numeric keypad's included: digits, the point,
// the operators, "=", backspace, the clear key "C" (Escape) and "AC" (Delete).
const QList<KeyboardRow>& calculatorKeyboardRows();

// Characters the calculators' table names as having no key ("(", ")", "^",
// "!"): typed, they send nothing, even where Shift put them on a digit key.
bool isCharacterWithoutKey(QChar character);

// How the character a press typed reads, before its key is looked at.
enum class TypedCharacter {
    Undecided,  // no single character, a keypad key, or none the calculators know
    Label,      // one of the calculators' digits or symbols: it decides
    NoKey,      // a character the calculators name as having no key: nothing
};

struct CharacterReading {
    TypedCharacter reading = TypedCharacter::Undecided;
    QString label;  // for Label: the calculators' label ("×" for "*")
};

// The typed character decides first when it is one of the calculators'
// digits or symbols: on a German layout Shift+7 types "/" and means "÷", on
// a US layout Shift+8 types "*" and means "×". Keypad keys are read by
// their key alone.
CharacterReading readTypedCharacter(const PressedKey& press);

// Whether a key sends the row: a key of the keypad when the row lists it
// there, or when it is no character and the main block's row lists it
// (the keypad's Delete with NumLock off is Delete).
bool rowTakesKey(const KeyboardRow& row, LogicalKey key);

// The first row a key sends, or nullptr.
const KeyboardRow* rowOfKey(const QList<KeyboardRow>& rows, LogicalKey key);

// The row with this label, or nullptr.
const KeyboardRow* rowOfLabel(const QList<KeyboardRow>& rows, const QString& label);

// The keys of a row as a person reads them, the main block's first: "*",
// "Enter", "Num *". Without the keypad when `withKeypad` is false.
QStringList keyNamesOf(const KeyboardRow& row, bool withKeypad = true);

// The name of a Qt key as the keys sheet and the tooltips write it ("Esc",
// "Backspace", "Enter"; a printable key as its character).
QString nameOfKey(int key);

}  // namespace numbrix
