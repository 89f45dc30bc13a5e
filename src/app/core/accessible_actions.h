// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QQuickItem>

namespace numbrix {

// The guard every control's accessibility action goes through:
//   Accessible.onPressAction: if (AccessibleActions.allowed(control)) control.clicked()
// A screen reader may still hold a control that is no longer shown (a
// calculator screen put aside, a page on its way out); its action must then
// do nothing.
class AccessibleActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // True when `control` is shown (visible in a shown window) and enabled,
    // and does not sit on a page that is closing. False for null.
    Q_INVOKABLE bool allowed(QQuickItem* control) const;

    // Screen readers go through an item's children in the order the parent
    // holds them, not as they are drawn; this puts `item` just before its
    // sibling `before` in that order. Nothing happens unless both share a
    // parent.
    Q_INVOKABLE void readBefore(QQuickItem* item, QQuickItem* before) const;
};

}  // namespace numbrix
