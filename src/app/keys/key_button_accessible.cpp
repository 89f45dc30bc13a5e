// SPDX-License-Identifier: MIT
#include "app/keys/key_button_accessible.h"

#include <QQuickWindow>

#include "app/keys/key_button.h"

namespace numbrix {

#if QT_CONFIG(accessibility)
namespace {

QAccessibleInterface* keyButtonFactory(const QString&, QObject* object) {
    auto* key = qobject_cast<KeyButton*>(object);
    if (key == nullptr) {
        return nullptr;
    }
    // A key the QML did not make accessible stays out of the tree, as Qt's
    // own factory leaves such items out.
    if (QuickItemAccessible::attachedOf(key) == nullptr) {
        return nullptr;
    }
    return new KeyButtonAccessible(key);
}

}  // namespace

void installKeyButtonAccessible() {
    // Factories installed later are asked first: this one comes before Qt
    // Quick's, which answers for every item.
    static const bool installed = [] {
        QAccessible::installFactory(keyButtonFactory);
        return true;
    }();
    (void)installed;
}

KeyButtonAccessible::KeyButtonAccessible(KeyButton* key)
    : QuickItemAccessible(key, QAccessible::Button) {}

KeyButton* KeyButtonAccessible::key() const {
    return static_cast<KeyButton*>(item());
}

QAccessible::State KeyButtonAccessible::state() const {
    QAccessible::State state = QuickItemAccessible::state();
    const KeyButton* item = key();
    if (item == nullptr) {
        return state;
    }
    if (!item->isEnabled()) {
        state.disabled = true;
    }
    if (item->pressed()) {
        state.pressed = true;
    }
    // Tab reaches the key: a screen reader follows the focus onto it.
    state.focusable = item->activeFocusOnTab();
    state.focused = item->hasActiveFocus();
    return state;
}

#else

void installKeyButtonAccessible() {}

#endif

}  // namespace numbrix
