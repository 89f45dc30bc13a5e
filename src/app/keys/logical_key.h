// SPDX-License-Identifier: MIT
#pragma once

#include <QKeyEvent>
#include <QString>

#include <optional>

namespace numbrix {

// A key as the keypads read it: its meaning in the current keyboard layout (a
// Qt::Key value, never the character a modifier would produce) and whether it
// sits on the numeric keypad.
struct LogicalKey {
    int key = 0;
    bool keypad = false;
};

// What one key press tells the keypads: the text it typed (modifiers
// applied), the key Qt reports (modifiers applied too: Shift+8 reports the
// asterisk on a US layout) and, where the platform can tell, what the
// layout puts on the physical key: its unshifted character as a Qt::Key, and
// the digit it carries at its first two levels (a French layout's digits
// need Shift). Synthetic events and other platforms have neither.
struct PressedKey {
    QString text;
    int reportedKey = 0;
    bool keypad = false;
    // The Qt::Key of the layout's unshifted character, or 0.
    int baseKey = 0;
    // 0 to 9, or -1 when the key carries no digit.
    int layoutDigit = -1;
};

PressedKey pressedKeyOf(const QKeyEvent& event);

// The unshifted key of a key event in the current layout. Qt's key() follows
// the modifiers (Shift+8 reports the asterisk on a US layout), so where the
// platform can tell, the layout's base character of the physical key is used
// instead; elsewhere (synthetic events, other platforms) key() stands.
LogicalKey baseLayoutKey(const QKeyEvent& event);

// Reads a press through `map` (LogicalKey -> std::optional<...>), by its key
// alone: the digit the layout puts on the key, then the layout's unshifted
// key, then the reported one. A keypad key is read by its reported key only
// (NumLock decides its meaning, not Shift).
template <class Map>
auto mapKeyOfPress(const PressedKey& press, Map map) -> decltype(map(LogicalKey{})) {
    if (!press.keypad) {
        if (press.layoutDigit >= 0 && press.layoutDigit <= 9) {
            if (auto mapped = map(LogicalKey{Qt::Key_0 + press.layoutDigit, false})) {
                return mapped;
            }
        }
        if (press.baseKey != 0) {
            if (auto mapped = map(LogicalKey{press.baseKey, false})) {
                return mapped;
            }
        }
    }
    return map(LogicalKey{press.reportedKey, press.keypad});
}

// The Qt::Key of a layout's unshifted character: letters (Latin-1 ones too)
// as their upper-case key codes, other Latin-1 characters as themselves, 0 for
// anything else.
int qtKeyForLayoutCharacter(char32_t character);

// The digit "0" to "9" a key types, on the main block or the numeric keypad.
std::optional<QString> digitOfKey(LogicalKey key);

// The full stop, or the numeric keypad's decimal key (which reads as a comma
// in many layouts). The main block's comma is not a decimal point.
bool isDecimalKey(LogicalKey key);

}  // namespace numbrix
