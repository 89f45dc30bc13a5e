// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

namespace numbrix {

// Gives the keyboard back to the shell's focus node whenever nothing is open
// over the shell and the focus is elsewhere. Closing an overlay does not
// always hand the focus back: a closing drawer gives it to the window's root
// item, a closed page leaves it with the page stack, and keys sent there
// never reached the calculator again. The keeper looks once the focus has
// moved, a popup has left the window's overlay or the node is shown again,
// once the event that did it is over, so an overlay that restores the focus
// itself (the sheets and dialogs) has done so by then.
class ShellFocusKeeper : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* focusNode READ focusNode WRITE setFocusNode NOTIFY focusNodeChanged)

public:
    using QObject::QObject;

    QQuickItem* focusNode() const { return focusNode_; }
    void setFocusNode(QQuickItem* node);

    // True when the focus node should have the keyboard focus and has not:
    // the window is active, nothing is open over the shell, and the focus is
    // outside the node.
    bool focusStrayed() const;

    // Looks again once the current event is handled; the keeper looks by
    // itself whenever the window's focus moves. Call it when something over
    // the shell closed without moving the focus (a page popped while the
    // focus sat elsewhere).
    Q_INVOKABLE void lookLater();

signals:
    void focusNodeChanged();

private:
    void watch(QQuickWindow* window);
    // The overlay (Qt Quick Controls' popups' layer) is made with the first
    // popup; once there, every popup that goes from it makes the keeper look.
    void watchOverlay();
    void reclaim();

    QPointer<QQuickItem> focusNode_;
    QPointer<QQuickWindow> window_;
    QMetaObject::Connection windowWatch_;
    QMetaObject::Connection shownWatch_;
    QMetaObject::Connection focusWatch_;
    QMetaObject::Connection rootWatch_;
    QMetaObject::Connection overlayWatch_;
    QPointer<QQuickItem> overlay_;
    bool lookPending_ = false;
};

}  // namespace numbrix
