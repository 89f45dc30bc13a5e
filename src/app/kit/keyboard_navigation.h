// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariantList>

namespace numbrix {

// The keyboard's way through a window: Tab and Shift+Tab move the focus
// through the controls in reading order (focus_chain.h), inside the sheet,
// dialog or drawer on top when one is open; Space, and Enter where the
// screen does not take it itself (the calculators' "="), presses the
// focused control; F1 and Ctrl+? ask for the keys sheet. The focused
// control wears the focus ring (FocusRing.qml) while the keyboard moves
// the focus; a press of the pointer takes the ring away again, as desktop
// toolkits do. Escape is the open popup's own (it closes it and gives the
// focus back, see ModalPopup).
//
// One per window: `root` is any item of it (the frame).
class KeyboardNavigation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* root READ root WRITE setRoot NOTIFY rootChanged)
    // True while the focus is shown: the keyboard moved it last.
    Q_PROPERTY(bool focusVisible READ focusVisible NOTIFY focusVisibleChanged)
    // The control wearing the ring, or null.
    Q_PROPERTY(QQuickItem* ringTarget READ ringTarget NOTIFY ringTargetChanged)

public:
    using QObject::QObject;
    ~KeyboardNavigation() override;

    QQuickItem* root() const { return root_; }
    void setRoot(QQuickItem* root);
    bool focusVisible() const { return focusVisible_; }
    QQuickItem* ringTarget() const { return ringTarget_; }

    // What the keys sheet lists for the screen the focus is on: the
    // sections {title, rows: [{what, keys}]}, the screen's own keys (when
    // it takes any) and then the keys that move around.
    Q_INVOKABLE QVariantList keysInView() const;

    // Moves the focus as Tab (forward) or Shift+Tab does.
    Q_INVOKABLE bool moveFocus(bool forward);

signals:
    void rootChanged();
    void focusVisibleChanged();
    void ringTargetChanged();
    // F1 or Ctrl+? with nothing open over the screen.
    void keysSheetRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QQuickWindow* window);
    bool handleWindowKey(const QKeyEvent& event);
    bool handleUnusedKey(const QKeyEvent& event);
    bool handlePopupKey(const QKeyEvent& event);
    // The focused control a press of Space or Enter would press, or nullptr.
    QQuickItem* controlPressedBy(const QKeyEvent& event) const;
    void setFocusVisible(bool visible);
    void placeRing();
    QQuickItem* ring();

    QPointer<QQuickItem> root_;
    QPointer<QQuickWindow> window_;
    QPointer<QQuickItem> contentItem_;
    QPointer<QQuickItem> ring_;
    QPointer<QQuickItem> ringTarget_;
    QMetaObject::Connection windowWatch_;
    QMetaObject::Connection focusWatch_;
    bool focusVisible_ = false;
};

}  // namespace numbrix
