// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

#include "app/keys/logical_key.h"

namespace numbrix {

// What a key press does on a screen with a number keypad.
enum class ListenerAction {
    Digit,  // text: "0" to "9"
    Decimal,
    Backspace,
    Clear,
    Enter,
    Letter,  // text: "A" to "Z", or empty: taken, but not a letter
};

struct ListenerKey {
    ListenerAction action;
    QString text;

    bool operator==(const ListenerKey&) const = default;
};

// Which optional actions the screen gave the listener.
struct ListenerOptions {
    bool enterAction = false;
    bool letterAction = false;
};

// The action of a key press, or nothing when the press is passed on. The
// first matching rule decides: digits (main block and keypad), the decimal
// point, Backspace, Delete or Escape, Enter (only with an enter action), then
// any one-character text (only with a letter action; taken even when it is
// not a letter, so a letter-typing screen never passes text on).
std::optional<ListenerKey> listenerKeyFor(LogicalKey key, const QString& text,
                                          ListenerOptions options);

// The same for a key event: the fixed rules are tried with the layout's
// unshifted key and then with the reported key (see mapKeyEvent) before the
// event's text is read as a letter.
std::optional<ListenerKey> listenerKeyFor(const QKeyEvent& event, ListenerOptions options);

}  // namespace numbrix
