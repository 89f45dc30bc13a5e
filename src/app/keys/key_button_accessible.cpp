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
    for (const QObject* child : key->children()) {
        if (child->inherits("QQuickAccessibleAttached")) {
            return new KeyButtonAccessible(key);
        }
    }
    return nullptr;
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

KeyButtonAccessible::KeyButtonAccessible(KeyButton* key) : QAccessibleObject(key) {}

KeyButton* KeyButtonAccessible::key() const {
    return static_cast<KeyButton*>(object());
}

QObject* KeyButtonAccessible::attached() const {
    // The attached object is the item's child (Qt Quick's type for it is
    // private, so it is found by its class).
    const KeyButton* item = key();
    if (item == nullptr) {
        return nullptr;
    }
    for (QObject* child : item->children()) {
        if (child->inherits("QQuickAccessibleAttached")) {
            return child;
        }
    }
    return nullptr;
}

QWindow* KeyButtonAccessible::window() const {
    return key() != nullptr ? key()->window() : nullptr;
}

QAccessibleInterface* KeyButtonAccessible::parent() const {
    const KeyButton* item = key();
    if (item == nullptr) {
        return nullptr;
    }
    QQuickWindow* window = item->window();
    const QQuickItem* root = window != nullptr ? window->contentItem() : nullptr;
    // The nearest accessible item above, or the window at its root item, as
    // Qt's accessible of an item answers.
    for (QQuickItem* up = item->parentItem(); up != nullptr; up = up->parentItem()) {
        if (up == root) {
            return QAccessible::queryAccessibleInterface(window);
        }
        if (QAccessibleInterface* found = QAccessible::queryAccessibleInterface(up)) {
            return found;
        }
    }
    return nullptr;
}

QAccessibleInterface* KeyButtonAccessible::child(int) const {
    return nullptr;
}

int KeyButtonAccessible::childCount() const {
    return 0;
}

int KeyButtonAccessible::indexOfChild(const QAccessibleInterface*) const {
    return -1;
}

QAccessibleInterface* KeyButtonAccessible::childAt(int, int) const {
    return nullptr;
}

QString KeyButtonAccessible::text(QAccessible::Text kind) const {
    const QObject* properties = attached();
    if (properties == nullptr) {
        return {};
    }
    switch (kind) {
        case QAccessible::Name:
            return properties->property("name").toString();
        case QAccessible::Description:
            return properties->property("description").toString();
        default:
            return {};
    }
}

QAccessible::Role KeyButtonAccessible::role() const {
    const QObject* properties = attached();
    const QVariant role = properties != nullptr ? properties->property("role") : QVariant();
    return role.isValid() ? static_cast<QAccessible::Role>(role.toInt()) : QAccessible::Button;
}

QAccessible::State KeyButtonAccessible::state() const {
    QAccessible::State state;
    const KeyButton* item = key();
    const QQuickWindow* window = item != nullptr ? item->window() : nullptr;
    if (item == nullptr || window == nullptr || !window->isVisible() || !item->isVisible() ||
        qFuzzyIsNull(item->opacity())) {
        state.invisible = true;
    }
    const QRect shown = rect();
    if (window != nullptr &&
        (shown.isEmpty() ||
         !QRect(window->mapToGlobal(QPoint(0, 0)), window->size()).intersects(shown))) {
        state.offscreen = true;
    }
    if (item != nullptr && !item->isEnabled()) {
        state.disabled = true;
    }
    if (item != nullptr && item->pressed()) {
        state.pressed = true;
    }
    // Tab reaches the key: a screen reader follows the focus onto it.
    if (item != nullptr) {
        state.focusable = item->activeFocusOnTab();
        state.focused = item->hasActiveFocus();
    }
    return state;
}

QRect KeyButtonAccessible::rect() const {
    const KeyButton* item = key();
    if (item == nullptr || item->window() == nullptr) {
        return {};
    }
    const QRectF scene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const QPoint topLeft = item->window()->mapToGlobal(scene.topLeft().toPoint());
    return QRect(topLeft, scene.size().toSize());
}

void* KeyButtonAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ActionInterface) {
        return static_cast<QAccessibleActionInterface*>(this);
    }
    return QAccessibleObject::interface_cast(type);
}

QStringList KeyButtonAccessible::actionNames() const {
    return {pressAction()};
}

void KeyButtonAccessible::doAction(const QString& actionName) {
    // The QML's Accessible.onPressAction decides (a disabled key ignores it).
    if (actionName == pressAction()) {
        if (QObject* properties = attached()) {
            QMetaObject::invokeMethod(properties, "pressAction");
        }
    }
}

QStringList KeyButtonAccessible::keyBindingsForAction(const QString&) const {
    return {};
}

#else

void installKeyButtonAccessible() {}

#endif

}  // namespace numbrix
