// SPDX-License-Identifier: MIT
#include "app/view/calculator/calculator_key_table.h"

#include "app/keys/keyboard_table.h"

namespace numbrix {

// Finds the label a key stands for by searching the rows of calculatorKeyboardRows. For a whole
// press, the typed character is read first and may settle the answer, with or without a label; the
// key lookup serves the undecided rest.
std::optional<QString> calculatorKeyLabel(LogicalKey key) {
    if (const KeyboardRow* row = rowOfKey(calculatorKeyboardRows(), key)) {
        return row->label;
    }
    return std::nullopt;
}

std::optional<QString> calculatorKeyLabel(const PressedKey& press) {
    const CharacterReading typed = readTypedCharacter(press);
    switch (typed.reading) {
        case TypedCharacter::Label:
            return typed.label;
        case TypedCharacter::NoKey:
            return std::nullopt;
        case TypedCharacter::Undecided:
            break;
    }
    return mapKeyOfPress(press, [](LogicalKey key) { return calculatorKeyLabel(key); });
}

}  // namespace numbrix
