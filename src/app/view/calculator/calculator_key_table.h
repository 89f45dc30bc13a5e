// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

#include "app/keys/logical_key.h"

namespace numbrix {

// The on-screen key label a physical key stands for ("7", "×", "⌫", "=", "C",
// "AC", ...), or nothing for keys the calculators do not use. The table is
// calculatorKeyboardRows() (keys/keyboard_table.h).
std::optional<QString> calculatorKeyLabel(LogicalKey key);

// The label a key press sends: the typed character decides when it is one
// of the table's digits or symbols ("*" is "×" whatever key typed it) or
// one the table names as having no key ("(" sends nothing); otherwise the
// key does (see mapKeyOfPress), so Shift+3 on a US layout ("#") still
// types 3 and the digit row of a French layout types digits unshifted.
std::optional<QString> calculatorKeyLabel(const PressedKey& press);

}  // namespace numbrix
