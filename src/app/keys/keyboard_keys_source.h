// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QObject>
#include <QQuickItem>
#include <QString>
#include <QStringList>

#include "app/keys/keyboard_table.h"

namespace numbrix {

// What a screen's keyboard handling offers to say about itself: the keys
// sheet lists its rows, a key's tooltip names the keyboard's keys for the
// key. The handlers implement it (the calculators' key handler, the number
// screens' keyboard listener), so what is said is the table they read.
class KeyboardKeysSource {
public:
    virtual ~KeyboardKeysSource() = default;

    // The keys the screen takes from the keyboard now; empty when none.
    virtual QList<KeyboardRow> keyboardRows() const = 0;

    // The main block's keys that send the on-screen key `label` ("*" for
    // "×"), empty when no key does.
    virtual QStringList keysForLabel(const QString& label) const;
};

// The source that serves `item`: the item or its nearest ancestor that is
// one or holds one as a child object (an attached handler), or nullptr.
const KeyboardKeysSource* keyboardKeysSourceOf(const QQuickItem* item);

// The tooltip of the on-screen key `label` at `key` ("Keyboard: *"),
// empty when no keyboard key sends it there.
QString keyboardHintFor(const QQuickItem* key, const QString& label);

}  // namespace numbrix

#define NumbrixKeyboardKeysSource_iid "numbrix.KeyboardKeysSource"
Q_DECLARE_INTERFACE(numbrix::KeyboardKeysSource, NumbrixKeyboardKeysSource_iid)
