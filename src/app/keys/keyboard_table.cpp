// SPDX-License-Identifier: MIT
#include "app/keys/keyboard_table.h"

#include <Qt>

namespace numbrix {

namespace {

// Holds the calculators' key table and the lookups that read it. A press can be read in two ways:
// readTypedCharacter() matches the typed character and gives a label, which rowOfLabel() can turn
// back into a row, while rowOfKey() asks rowTakesKey() about one row after another. Both searches
// stop at the first match, so the order of rows decides if two rows ever share a character or key.
// keyNamesOf() writes the same rows out as text through nameOfKey(), so a change to the table
// alters the key handling and the listed names together.
QList<KeyboardRow> buildCalculatorRows() {
    QList<KeyboardRow> rows;
    for (int digit = 0; digit <= 9; ++digit) {
        // Qt's digit key codes are consecutive, so digit 7 gives the text "7" and the code
        // Qt::Key_7.
        const QString text(QChar(u'0' + digit));
        rows.append({text, text, {Qt::Key_0 + digit}, {Qt::Key_0 + digit}, {}});
    }
    // The keypad's decimal key reads as a comma in many layouts; the main
    // block's comma is not a decimal point.
    rows.append({QStringLiteral("."),
                 QStringLiteral("."),
                 {Qt::Key_Period},
                 {Qt::Key_Period, Qt::Key_Comma},
                 {}});
    rows.append({QStringLiteral("+"), QStringLiteral("+"), {Qt::Key_Plus}, {Qt::Key_Plus}, {}});
    rows.append({QStringLiteral("-"), QStringLiteral("-"), {Qt::Key_Minus}, {Qt::Key_Minus}, {}});
    rows.append({QStringLiteral("×"),
                 QStringLiteral("*×"),
                 {Qt::Key_Asterisk, Qt::Key_multiply},
                 {Qt::Key_Asterisk},
                 {}});
    rows.append({QStringLiteral("÷"),
                 QStringLiteral("/÷"),
                 {Qt::Key_Slash, Qt::Key_division},
                 {Qt::Key_Slash},
                 {}});
    // With no keypad key listed, a keypad "%" does not match: the code is printable, so
    // rowTakesKey() does not fall back to the main block's list.
    rows.append({QStringLiteral("%"), QStringLiteral("%"), {Qt::Key_Percent}, {}, {}});
    rows.append({QStringLiteral("="),
                 QStringLiteral("="),
                 {Qt::Key_Equal, Qt::Key_Return, Qt::Key_Enter},
                 {Qt::Key_Enter, Qt::Key_Equal},
                 {}});
    // No characters are listed, so whatever text the key types stays Undecided and the key itself
    // has to decide.
    rows.append({QStringLiteral("⌫"), {}, {Qt::Key_Backspace}, {}, {}});
    // Escape is the clear key, which sends what it shows ("C", or "AC" on an
    // empty display).
    rows.append({QStringLiteral("C"), {}, {Qt::Key_Escape}, {}, {}});
    rows.append({QStringLiteral("AC"), {}, {Qt::Key_Delete}, {}, {}});
    return rows;
}

// Space (0x20) is left out, and so are Qt's codes for keys such as Delete or Enter, which lie far
// above this range.
bool isPrintableKey(int key) {
    return key >= 0x21 && key <= 0x7e;
}

}  // namespace

// Built on the first call and kept until the program ends, so row pointers that rowOfKey() and
// rowOfLabel() take from this list stay valid.
const QList<KeyboardRow>& calculatorKeyboardRows() {
    static const QList<KeyboardRow> rows = buildCalculatorRows();
    return rows;
}

bool isCharacterWithoutKey(QChar character) {
    return QStringLiteral("()^!").contains(character);
}

CharacterReading readTypedCharacter(const PressedKey& press) {
    // The size counts UTF-16 units, so empty text, several characters and a surrogate pair all end
    // as Undecided.
    if (press.keypad || press.text.size() != 1) {
        return {};
    }
    const QChar typed = press.text.front();
    for (const KeyboardRow& row : calculatorKeyboardRows()) {
        if (row.characters.contains(typed)) {
            return {TypedCharacter::Label, row.label};
        }
    }
    if (isCharacterWithoutKey(typed)) {
        return {TypedCharacter::NoKey, {}};
    }
    return {};
}

bool rowTakesKey(const KeyboardRow& row, LogicalKey key) {
    // A keypad comma matches the "." row through keypadKeys; the main block's comma is looked up
    // in keys and finds no row there.
    if ((key.keypad ? row.keypadKeys : row.keys).contains(key.key)) {
        return true;
    }
    // The keypad's keys that are no characters mean what the main block's
    // do (its Delete with NumLock off).
    return key.keypad && !isPrintableKey(key.key) && row.keys.contains(key.key);
}

// The result points into `rows`, so the list must outlive it and stay unchanged while the pointer
// is in use.
const KeyboardRow* rowOfKey(const QList<KeyboardRow>& rows, LogicalKey key) {
    for (const KeyboardRow& row : rows) {
        if (rowTakesKey(row, key)) {
            return &row;
        }
    }
    return nullptr;
}

const KeyboardRow* rowOfLabel(const QList<KeyboardRow>& rows, const QString& label) {
    for (const KeyboardRow& row : rows) {
        if (row.label == label) {
            return &row;
        }
    }
    return nullptr;
}

// An empty result means the key has no name here, as with Qt::Key_multiply (0xd7); keyNamesOf()
// drops it from the main block's names.
QString nameOfKey(int key) {
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return QStringLiteral("Enter");
        case Qt::Key_Backspace:
            return QStringLiteral("Backspace");
        case Qt::Key_Escape:
            return QStringLiteral("Esc");
        case Qt::Key_Delete:
            return QStringLiteral("Delete");
        case Qt::Key_Tab:
            return QStringLiteral("Tab");
        case Qt::Key_Space:
            return QStringLiteral("Space");
        case Qt::Key_F1:
            return QStringLiteral("F1");
        default:
            break;
    }
    if (isPrintableKey(key)) {
        return QString(QChar(key));
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        return QString(QChar(key));
    }
    return {};
}

QStringList keyNamesOf(const KeyboardRow& row, bool withKeypad) {
    QStringList names;
    // Skips repeats as well as empty names. The "×" row gets "*" from its characters, meets it
    // again as Qt::Key_Asterisk, and ends as "*", "Num *".
    const auto add = [&names](const QString& name) {
        if (!name.isEmpty() && !names.contains(name)) {
            names.append(name);
        }
    };
    // Typed characters first, as the keyboard shows them; "×" and "÷" are
    // on few keyboards and go unnamed.
    for (const QChar character : row.characters) {
        if (character.unicode() < 0x80) {
            add(QString(character));
        }
    }
    for (const int key : row.keys) {
        add(nameOfKey(key));
    }
    for (const QString& shortcut : row.shortcuts) {
        add(shortcut);
    }
    if (withKeypad) {
        for (const int key : row.keypadKeys) {
            // The keypad's comma is its decimal key, named as the point.
            const QString name = nameOfKey(key == Qt::Key_Comma ? Qt::Key_Period : key);
            // The prefix keeps a keypad key apart from its main block twin. The "." row's point
            // and comma both become "Num .", which is listed once.
            add(QStringLiteral("Num ") + name);
        }
    }
    return names;
}

}  // namespace numbrix
