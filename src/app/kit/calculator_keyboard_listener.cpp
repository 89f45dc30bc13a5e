// SPDX-License-Identifier: MIT
#include "app/kit/calculator_keyboard_listener.h"

namespace numbrix {

// Holds the keyboard focus for a screen and turns the key presses it accepts into signals. Focus
// is claimed on completion, when the item becomes visible or changes scene, and on a mouse press;
// keyPressEvent then looks the key up with the current options and run emits the matching signal.
// The same options and the enter label produce the keyboard rows, so a change to any of them emits
// optionsChanged.
CalculatorKeyboardListener::CalculatorKeyboardListener(QQuickItem* parent) : QQuickItem(parent) {
    setObjectName(QStringLiteral("calculator_keyboard_focus"));
    setAcceptedMouseButtons(Qt::LeftButton);
    // The focus within its page: a page that gets the focus passes it here.
    setFocus(true);
}

void CalculatorKeyboardListener::setHandlesEnter(bool handles) {
    if (options_.enterAction != handles) {
        options_.enterAction = handles;
        emit optionsChanged();
    }
}

void CalculatorKeyboardListener::setHandlesLetters(bool handles) {
    if (options_.letterAction != handles) {
        options_.letterAction = handles;
        emit optionsChanged();
    }
}

void CalculatorKeyboardListener::setEnterLabel(const QString& label) {
    if (enterLabel_ != label) {
        enterLabel_ = label;
        emit optionsChanged();
    }
}

QList<KeyboardRow> CalculatorKeyboardListener::keyboardRows() const {
    QList<KeyboardRow> rows;
    for (const ListenerRow& row : listenerRows(options_, enterLabel_)) {
        rows.append(row.keys);
    }
    return rows;
}

void CalculatorKeyboardListener::componentComplete() {
    QQuickItem::componentComplete();
    takeFocusWhenShown();
}

void CalculatorKeyboardListener::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    // A scene change is also reported when the item leaves its window; takeFocusWhenShown turns
    // that case away by testing the window.
    if ((change == ItemVisibleHasChanged && value.boolValue) || change == ItemSceneChange) {
        takeFocusWhenShown();
    }
}

void CalculatorKeyboardListener::takeFocusWhenShown() {
    // Completion, a window and visibility can come in different orders, so each trigger ends here
    // and the one that fulfils the last condition takes the focus.
    if (isComponentComplete() && window() != nullptr && isVisible()) {
        forceActiveFocus(Qt::OtherFocusReason);
    }
}

void CalculatorKeyboardListener::keyPressEvent(QKeyEvent* event) {
    if (event->isAutoRepeat()) {
        event->ignore();
        return;
    }
    const std::optional<ListenerKey> key = listenerKeyFor(*event, options());
    if (!key) {
        // An ignored key goes on to the parent items, which is how Enter and letters pass on when
        // their options are off.
        event->ignore();
        return;
    }
    event->accept();
    run(*key);
}

void CalculatorKeyboardListener::run(const ListenerKey& key) {
    switch (key.action) {
        case ListenerAction::Digit:
            emit digitPressed(key.text);
            break;
        case ListenerAction::Decimal:
            emit decimalPressed();
            break;
        case ListenerAction::Backspace:
            emit backspacePressed();
            break;
        case ListenerAction::Clear:
            emit clearPressed();
            break;
        case ListenerAction::Enter:
            emit enterPressed();
            break;
        case ListenerAction::Letter:
            // A letter key without text emits nothing, though keyPressEvent has already accepted
            // it.
            if (!key.text.isEmpty()) {
                emit letterPressed(key.text);
            }
            break;
    }
}

void CalculatorKeyboardListener::mousePressEvent(QMouseEvent* event) {
    // A tap that no control inside took brings the keys back to this screen.
    forceActiveFocus(Qt::MouseFocusReason);
    event->accept();
}

}  // namespace numbrix
