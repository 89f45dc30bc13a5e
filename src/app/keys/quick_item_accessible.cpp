// SPDX-License-Identifier: MIT
#include "app/keys/quick_item_accessible.h"

#if QT_CONFIG(accessibility)
#include <QQuickItem>
#include <QQuickWindow>

namespace numbrix {

// Answers accessibility queries for one Qt Quick item by reading the item afresh on each call;
// only the fallback role is stored. Role, name and description come from the attached object that
// attachedOf() finds, place and visibility from the item and its window. state() builds on rect(),
// so both judge the same screen area. The item can be deleted before this object, which is why the
// methods check item() or attached() for null before using it.
QuickItemAccessible::QuickItemAccessible(QQuickItem* item, QAccessible::Role fallbackRole)
    : QAccessibleObject(item), fallbackRole_(fallbackRole) {}

QObject* QuickItemAccessible::attachedOf(const QQuickItem* item) {
    // The attached object is the item's child (Qt Quick's type for it is
    // private, so it is found by its class).
    if (item == nullptr) {
        return nullptr;
    }
    // Looks at direct children only and compares class names, so it depends on Qt keeping that
    // name.
    for (QObject* child : item->children()) {
        if (child->inherits("QQuickAccessibleAttached")) {
            return child;
        }
    }
    return nullptr;
}

// The cast holds because the constructor accepts nothing but a QQuickItem.
QQuickItem* QuickItemAccessible::item() const {
    return static_cast<QQuickItem*>(object());
}

QObject* QuickItemAccessible::attached() const {
    return attachedOf(item());
}

QWindow* QuickItemAccessible::window() const {
    return item() != nullptr ? item()->window() : nullptr;
}

QAccessibleInterface* QuickItemAccessible::parent() const {
    const QQuickItem* own = item();
    if (own == nullptr) {
        return nullptr;
    }
    QQuickWindow* window = own->window();
    // Without a window the root is null, and the loop simply climbs until the parents run out.
    const QQuickItem* root = window != nullptr ? window->contentItem() : nullptr;
    // The nearest accessible item above, or the window at its root item, as
    // Qt's accessible of an item answers.
    for (QQuickItem* up = own->parentItem(); up != nullptr; up = up->parentItem()) {
        // Tested before the item is queried, so the root item is passed over in favour of its
        // window.
        if (up == root) {
            return QAccessible::queryAccessibleInterface(window);
        }
        if (QAccessibleInterface* found = QAccessible::queryAccessibleInterface(up)) {
            return found;
        }
    }
    return nullptr;
}

// The item is read as one: what it shows inside is no child of its own.
QAccessibleInterface* QuickItemAccessible::child(int) const {
    return nullptr;
}

int QuickItemAccessible::childCount() const {
    return 0;
}

// -1 is Qt's answer for an interface that is not a child, in line with childCount() being 0.
int QuickItemAccessible::indexOfChild(const QAccessibleInterface*) const {
    return -1;
}

QAccessibleInterface* QuickItemAccessible::childAt(int, int) const {
    return nullptr;
}

QString QuickItemAccessible::text(QAccessible::Text kind) const {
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

QAccessible::Role QuickItemAccessible::role() const {
    const QObject* properties = attached();
    // Without an attached object the variant stays invalid, which selects the fallback role below.
    const QVariant role = properties != nullptr ? properties->property("role") : QVariant();
    return role.isValid() ? static_cast<QAccessible::Role>(role.toInt()) : fallbackRole_;
}

QAccessible::State QuickItemAccessible::state() const {
    QAccessible::State state;
    const QQuickItem* own = item();
    const QQuickWindow* window = own != nullptr ? own->window() : nullptr;
    // Opacity is tested separately because isVisible() stays true for an item that is fully
    // transparent.
    if (own == nullptr || window == nullptr || !window->isVisible() || !own->isVisible() ||
        qFuzzyIsNull(own->opacity())) {
        state.invisible = true;
    }
    const QRect shown = rect();
    // Both rectangles are in global coordinates. For a window at (100, 100) of 400 x 300, an item
    // whose top is at y = 450 lies below it and is offscreen. An empty rectangle counts as
    // offscreen too.
    if (window != nullptr &&
        (shown.isEmpty() ||
         !QRect(window->mapToGlobal(QPoint(0, 0)), window->size()).intersects(shown))) {
        state.offscreen = true;
    }
    return state;
}

QRect QuickItemAccessible::rect() const {
    const QQuickItem* own = item();
    if (own == nullptr || own->window() == nullptr) {
        return {};
    }
    // Mapping the whole rectangle takes in scaling and rotation by the item or its parents; the
    // size is then that of the bounding box in the scene.
    const QRectF scene = own->mapRectToScene(QRectF(0, 0, own->width(), own->height()));
    const QPoint topLeft = own->window()->mapToGlobal(scene.topLeft().toPoint());
    return QRect(topLeft, scene.size().toSize());
}

// The action interface is a second base class with its own address inside the object. The cast to
// it must come before the conversion to void*, or the caller would read the wrong base.
void* QuickItemAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ActionInterface) {
        return static_cast<QAccessibleActionInterface*>(this);
    }
    return QAccessibleObject::interface_cast(type);
}

QStringList QuickItemAccessible::actionNames() const {
    return {pressAction()};
}

// Action names other than "Press" are ignored.
void QuickItemAccessible::doAction(const QString& actionName) {
    // The QML's Accessible.onPressAction decides whether the item may act
    // (a disabled key, an entry on a screen put aside, ignore it).
    if (actionName == pressAction()) {
        // The signal is called by name because the attached type is private to Qt Quick. Without
        // an attached object the press does nothing.
        if (QObject* properties = attached()) {
            QMetaObject::invokeMethod(properties, "pressAction");
        }
    }
}

// No shortcut is reported for any action.
QStringList QuickItemAccessible::keyBindingsForAction(const QString&) const {
    return {};
}

}  // namespace numbrix

#endif
