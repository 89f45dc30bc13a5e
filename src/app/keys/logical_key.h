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

// The unshifted key of a key event in the current layout. Qt's key() follows
// the modifiers (Shift+8 reports the asterisk on a US layout), so where the
// platform can tell, the layout's base character of the physical key is used
// instead; elsewhere (synthetic events, other platforms) key() stands.
LogicalKey baseLayoutKey(const QKeyEvent& event);

// The key as Qt reports it, modifiers applied.
inline LogicalKey reportedKey(const QKeyEvent& event) {
    return {event.key(), event.modifiers().testFlag(Qt::KeypadModifier)};
}

// Reads an event through `map` (LogicalKey -> std::optional<...>): first the
// layout's unshifted key, then the reported one, so layouts whose digits need
// Shift (AZERTY) still type them.
template <class Map>
auto mapKeyEvent(const QKeyEvent& event, Map map) -> decltype(map(LogicalKey{})) {
    if (auto mapped = map(baseLayoutKey(event))) {
        return mapped;
    }
    return map(reportedKey(event));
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
