// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>

#include <optional>

#include "app/keys/keyboard_table.h"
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

// One row of a number screen's keyboard table and the action it runs.
struct ListenerRow {
    ListenerAction action;
    KeyboardRow keys;
};

// The keys a number screen takes: the digits and the point as the
// calculators read them, Backspace, Delete and Escape (labelled "AC", the
// keypads' clear key), Enter (with an enter action, labelled `enterLabel`)
// and the letters (with a letter action). The letters are read from the
// typed text, so their row has no keys, only its shortcut "A to Z".
QList<ListenerRow> listenerRows(ListenerOptions options, const QString& enterLabel);

// The action of a key press, or nothing when the press is passed on. The
// first matching rule decides: digits (main block and keypad), the decimal
// point, Backspace, Delete or Escape, Enter (only with an enter action), then
// any one-character text (only with a letter action; taken even when it is
// not a letter, so a letter-typing screen never passes text on).
std::optional<ListenerKey> listenerKeyFor(LogicalKey key, const QString& text,
                                          ListenerOptions options);

// The same for a key press: the typed character decides first when it is
// one of the calculators' digits or symbols (readTypedCharacter: "5" is 5,
// "*" is no digit, whatever key typed them), then the key's rules are tried
// with the press's keys (mapKeyOfPress) before its text is read as a letter.
std::optional<ListenerKey> listenerKeyFor(const PressedKey& press, ListenerOptions options);
std::optional<ListenerKey> listenerKeyFor(const QKeyEvent& event, ListenerOptions options);

}  // namespace numbrix
