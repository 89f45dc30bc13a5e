// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

namespace numbrix {

// A key as the calculators read it: its meaning in the current keyboard
// layout (a Qt::Key value, never the character a modifier would produce) and
// whether it sits on the numeric keypad.
struct LogicalKey {
    int key = 0;
    bool keypad = false;
};

// The on-screen key label a physical key stands for ("7", "×", "⌫", "=", "C",
// "AC", ...), or nothing for keys the calculators do not use.
std::optional<QString> calculatorKeyLabel(LogicalKey key);

// The Qt::Key of a layout's unshifted character: letters (Latin-1 ones too)
// as their upper-case key codes, other Latin-1 characters as themselves, 0 for anything else.
int qtKeyForLayoutCharacter(char32_t character);

}  // namespace numbrix
