// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <memory>

#include "app/kit/calculator_keyboard_listener.h"
#include "support/qt_application.h"
#include "support/qt_printers.h"

namespace numbrix {
namespace {

// A listener filling a shown window, beside another focusable item.
class KeyboardListenerTest : public test::QtApplicationTest {
protected:
    void SetUp() override {
        window_ = std::make_unique<QQuickWindow>();
        window_->resize(300, 300);
        // Passing the content item to the constructor makes it both the visual parent and the
        // owner.
        other_ = new QQuickItem(window_->contentItem());
        other_->setSize(QSizeF(10, 10));
        // Placed into the window as QML places an item: it takes the focus.
        listener_ = new CalculatorKeyboardListener;
        listener_->setSize(QSizeF(300, 300));
        listener_->setParentItem(window_->contentItem());
        // setParentItem only places the item in the scene. This call gives it an owner, so that
        // the window deletes it.
        listener_->setParent(window_->contentItem());
        window_->show();
        // Lets the events that showing the window has posted run before a test sends its own.
        test::processPendingEvents();
    }

    // Sends a key event as the window would deliver it; true when accepted.
    bool send(QEvent::Type type, int key, const QString& text, bool autoRepeat = false,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent event(type, key, modifiers, text, autoRepeat);
        // sendEvent delivers at once, so the event may live on the stack and its accepted flag can
        // be read right after.
        QCoreApplication::sendEvent(window_.get(), &event);
        return event.isAccepted();
    }

    // The window owns both items through its content item; the raw pointers below only refer to
    // them and must not be deleted.
    std::unique_ptr<QQuickWindow> window_;
    CalculatorKeyboardListener* listener_ = nullptr;
    QQuickItem* other_ = nullptr;
};

TEST_F(KeyboardListenerTest, TakesTheFocusWhenShown) {
    EXPECT_TRUE(listener_->hasActiveFocus());
    // Moves the focus away first, as otherwise the listener might simply have kept it and the last
    // check would prove nothing.
    other_->forceActiveFocus();
    listener_->setVisible(false);
    listener_->setVisible(true);
    EXPECT_TRUE(listener_->hasActiveFocus());
}

TEST_F(KeyboardListenerTest, ATapOnAnEmptyPartTakesTheFocusBack) {
    other_->forceActiveFocus();
    // Makes sure that the focus really left, so that only the tap can bring it back.
    ASSERT_FALSE(listener_->hasActiveFocus());
    // Lies inside the listener, which is 300 by 300, and well outside the other item, which covers
    // only 10 by 10 pixels in the corner.
    const QPointF point(150, 150);
    QMouseEvent press(QEvent::MouseButtonPress, point, point, window_->mapToGlobal(point),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window_.get(), &press);
    // The button that caused the event is still named, but the set of buttons held down is empty
    // by now.
    QMouseEvent release(QEvent::MouseButtonRelease, point, point, window_->mapToGlobal(point),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window_.get(), &release);
    EXPECT_TRUE(listener_->hasActiveFocus());
}

TEST_F(KeyboardListenerTest, OnlyKeyDownEventsAreHandled) {
    QSignalSpy digits(listener_, &CalculatorKeyboardListener::digitPressed);
    EXPECT_TRUE(send(QEvent::KeyPress, Qt::Key_5, QStringLiteral("5")));
    EXPECT_FALSE(send(QEvent::KeyPress, Qt::Key_5, QStringLiteral("5"), true))
        << "a held key's repeats pass on";
    EXPECT_FALSE(send(QEvent::KeyRelease, Qt::Key_5, QStringLiteral("5")));
    // Three events were sent and one signal came: neither the repeat nor the release types a
    // digit.
    ASSERT_EQ(digits.count(), 1);
    EXPECT_EQ(digits.at(0).at(0).toString(), QStringLiteral("5"));
}

TEST_F(KeyboardListenerTest, OptionalActionsOnlyWhenGiven) {
    QSignalSpy enter(listener_, &CalculatorKeyboardListener::enterPressed);
    QSignalSpy letters(listener_, &CalculatorKeyboardListener::letterPressed);
    // Both options are off at the start, so these two keys stay unaccepted and remain free for
    // others to handle.
    EXPECT_FALSE(send(QEvent::KeyPress, Qt::Key_Return, QStringLiteral("\r")));
    EXPECT_FALSE(send(QEvent::KeyPress, Qt::Key_A, QStringLiteral("a")));
    listener_->setHandlesEnter(true);
    listener_->setHandlesLetters(true);
    // The keypad's Enter has a key code of its own, Key_Enter instead of Key_Return, and must run
    // the same action.
    EXPECT_TRUE(
        send(QEvent::KeyPress, Qt::Key_Enter, QStringLiteral("\r"), false, Qt::KeypadModifier));
    EXPECT_TRUE(send(QEvent::KeyPress, Qt::Key_A, QStringLiteral("a")));
    EXPECT_TRUE(send(QEvent::KeyPress, Qt::Key_Plus, QStringLiteral("+")))
        << "a letter-typing screen takes other characters too";
    EXPECT_EQ(enter.count(), 1);
    // The plus sign was accepted but sent no letter, so the count is still one. The letter typed
    // as a arrives as A.
    ASSERT_EQ(letters.count(), 1);
    EXPECT_EQ(letters.at(0).at(0).toString(), QStringLiteral("A"));
}

TEST_F(KeyboardListenerTest, EditingKeysRunTheirActions) {
    QSignalSpy decimal(listener_, &CalculatorKeyboardListener::decimalPressed);
    QSignalSpy backspace(listener_, &CalculatorKeyboardListener::backspacePressed);
    QSignalSpy clear(listener_, &CalculatorKeyboardListener::clearPressed);
    // None of these keys needs an option. Full stop and keypad comma both give the decimal point,
    // and Escape and Delete both clear, hence the two counts of 2.
    send(QEvent::KeyPress, Qt::Key_Period, QStringLiteral("."));
    send(QEvent::KeyPress, Qt::Key_Comma, QStringLiteral(","), false, Qt::KeypadModifier);
    send(QEvent::KeyPress, Qt::Key_Backspace, QString());
    send(QEvent::KeyPress, Qt::Key_Escape, QString());
    send(QEvent::KeyPress, Qt::Key_Delete, QString());
    EXPECT_EQ(decimal.count(), 2);
    EXPECT_EQ(backspace.count(), 1);
    EXPECT_EQ(clear.count(), 2);
}

}  // namespace
}  // namespace numbrix
