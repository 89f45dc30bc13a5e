// SPDX-License-Identifier: MIT
#include "app/keys/keyboard_keys_source.h"

namespace numbrix {

namespace {

// Turns an on-screen label into tooltip text by finding the object that knows the screen's
// keyboard keys. The search climbs from the key through its visual parents, trying at each the
// item itself and then its direct child objects, so the nearest source wins.
const KeyboardKeysSource* sourceIn(const QObject* object) {
    if (const auto* source = qobject_cast<const KeyboardKeysSource*>(object)) {
        return source;
    }
    for (const QObject* child : object->children()) {
        if (const auto* source = qobject_cast<const KeyboardKeysSource*>(child)) {
            return source;
        }
    }
    return nullptr;
}

}  // namespace

QStringList KeyboardKeysSource::keysForLabel(const QString& label) const {
    // Kept in a local because `row` may point into it and is still read after the lookup.
    const QList<KeyboardRow> rows = keyboardRows();
    const KeyboardRow* row = rowOfLabel(rows, label);
    return row == nullptr ? QStringList() : keyNamesOf(*row, false);
}

const KeyboardKeysSource* keyboardKeysSourceOf(const QQuickItem* item) {
    for (const QQuickItem* at = item; at != nullptr; at = at->parentItem()) {
        if (const KeyboardKeysSource* source = sourceIn(at)) {
            return source;
        }
    }
    return nullptr;
}

QString keyboardHintFor(const QQuickItem* key, const QString& label) {
    const KeyboardKeysSource* source = keyboardKeysSourceOf(key);
    const QStringList keys = source == nullptr ? QStringList() : source->keysForLabel(label);
    // Two keys a and b give "Keyboard: a, b"; the empty string makes KeyToolTip show nothing.
    return keys.isEmpty() ? QString()
                          : QStringLiteral("Keyboard: ") + keys.join(QStringLiteral(", "));
}

}  // namespace numbrix
