// SPDX-License-Identifier: MIT
#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QTimer>

namespace numbrix {

// The tooltip of a key held under the pointer: after a moment it names the
// keyboard's key for it ("Keyboard: *"), as the screen's key handling says
// (keyboardHintFor); a key no keyboard key sends shows none. One tooltip at
// a time, built the first time one is shown (KeyToolTip.qml), above the key
// in the window's top layer, or below it where the window has no room.
class KeyToolTip {
public:
    static void showLaterFor(QQuickItem* key);
    static void hideFor(const QQuickItem* key);
    // Hides the tooltip shown or coming, whichever key it is for (a key of
    // the keyboard was pressed).
    static void hide();

    // How long the pointer rests on a key before its tooltip shows.
    static constexpr int kDelayMs = 700;

private:
    KeyToolTip();
    static KeyToolTip& instance();
    void show();
    QQuickItem* tipFor(QQuickItem* key);

    QTimer timer_;
    QPointer<QQuickItem> pending_;
    QPointer<QQuickItem> shownFor_;
    QPointer<QQuickItem> tip_;
};

}  // namespace numbrix
