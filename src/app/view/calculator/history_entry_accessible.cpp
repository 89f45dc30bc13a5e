// SPDX-License-Identifier: MIT
#include "app/view/calculator/history_entry_accessible.h"

#if QT_CONFIG(accessibility)
#include <QQuickWindow>
#endif

#include "app/view/calculator/history_entry.h"

namespace numbrix {

#if QT_CONFIG(accessibility)
namespace {

QObject* accessibleAttached(const QQuickItem* item) {
    // The attached object is the item's child (Qt Quick's type for it is
    // private, so it is found by its class).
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

QAccessibleInterface* historyEntryFactory(const QString&, QObject* object) {
    auto* entry = qobject_cast<HistoryEntry*>(object);
    // An entry the QML did not make accessible stays out of the tree, as Qt's
    // own factory leaves such items out.
    if (entry == nullptr || accessibleAttached(entry) == nullptr) {
        return nullptr;
    }
    return new HistoryEntryAccessible(entry);
}

}  // namespace

void installHistoryEntryAccessible() {
    // Factories installed later are asked first: this one comes before Qt
    // Quick's, which answers for every item.
    static const bool installed = [] {
        QAccessible::installFactory(historyEntryFactory);
        return true;
    }();
    (void)installed;
}

HistoryEntryAccessible::HistoryEntryAccessible(HistoryEntry* entry) : QAccessibleObject(entry) {}

QString HistoryEntryAccessible::useExpressionAction() {
    return QStringLiteral("Use expression");
}

HistoryEntry* HistoryEntryAccessible::entry() const {
    return static_cast<HistoryEntry*>(object());
}

QObject* HistoryEntryAccessible::attached() const {
    return accessibleAttached(entry());
}

QWindow* HistoryEntryAccessible::window() const {
    return entry() != nullptr ? entry()->window() : nullptr;
}

QAccessibleInterface* HistoryEntryAccessible::parent() const {
    const HistoryEntry* item = entry();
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

// The entry is read as one item: its two lines are no children of its own.
QAccessibleInterface* HistoryEntryAccessible::child(int) const {
    return nullptr;
}

int HistoryEntryAccessible::childCount() const {
    return 0;
}

int HistoryEntryAccessible::indexOfChild(const QAccessibleInterface*) const {
    return -1;
}

QAccessibleInterface* HistoryEntryAccessible::childAt(int, int) const {
    return nullptr;
}

QString HistoryEntryAccessible::text(QAccessible::Text kind) const {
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

QAccessible::Role HistoryEntryAccessible::role() const {
    const QObject* properties = attached();
    const QVariant role = properties != nullptr ? properties->property("role") : QVariant();
    return role.isValid() ? static_cast<QAccessible::Role>(role.toInt()) : QAccessible::StaticText;
}

QAccessible::State HistoryEntryAccessible::state() const {
    QAccessible::State state;
    const HistoryEntry* item = entry();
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
    return state;
}

QRect HistoryEntryAccessible::rect() const {
    const HistoryEntry* item = entry();
    if (item == nullptr || item->window() == nullptr) {
        return {};
    }
    const QRectF scene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const QPoint topLeft = item->window()->mapToGlobal(scene.topLeft().toPoint());
    return QRect(topLeft, scene.size().toSize());
}

void* HistoryEntryAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ActionInterface) {
        return static_cast<QAccessibleActionInterface*>(this);
    }
    return QAccessibleObject::interface_cast(type);
}

QStringList HistoryEntryAccessible::actionNames() const {
    return {pressAction(), useExpressionAction()};
}

void HistoryEntryAccessible::doAction(const QString& actionName) {
    // The QML decides whether the entry may act (one on a screen put aside
    // does nothing).
    if (actionName == pressAction()) {
        if (QObject* properties = attached()) {
            QMetaObject::invokeMethod(properties, "pressAction");
        }
    } else if (actionName == useExpressionAction()) {
        if (HistoryEntry* item = entry()) {
            emit item->expressionRequested();
        }
    }
}

QStringList HistoryEntryAccessible::keyBindingsForAction(const QString&) const {
    return {};
}

#else

void installHistoryEntryAccessible() {}

#endif

}  // namespace numbrix
