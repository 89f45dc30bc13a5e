// SPDX-License-Identifier: MIT
#include "app/view/calculator/calculator_key_handler.h"

#include <QKeySequence>
#include <QQuickWindow>

#include <exception>

#include "app/core/controller_factory.h"
#include "app/keys/keyboard_table.h"
#include "app/keys/logical_key.h"
#include "app/view/calculator/calculator.h"
#include "app/view/calculator/calculator_clipboard.h"
#include "app/view/calculator/calculator_key_table.h"
#include "app/view/navbar/nav_bar_controller.h"
#include "app/view/navbar/shell_overlays.h"

namespace numbrix {

namespace {

// Turns key presses on the shell's focus node into calculator key labels or clipboard actions. The
// event filter hands each press to handleKeyEvent, which checks that the shell accepts keys and
// that the calculator tab is selected before it works out what the key means. The calculator is
// then fetched from the controller registry for that press, so no pointer to it is kept between
// events. The returned bool decides whether the event ends here or travels on to the node.
constexpr int kCalculatorTab = 0;

std::optional<QString> labelOf(const QKeyEvent& event) {
    return calculatorKeyLabel(pressedKeyOf(event));
}

bool editableTextFocused(const QQuickWindow& window) {
    // The text items are recognised by class name because Qt Quick keeps those classes private;
    // inherits() also accepts types derived from them. A read-only text takes no typing, so focus
    // on one leaves the keys to the calculator.
    const QQuickItem* focused = window.activeFocusItem();
    if (focused == nullptr ||
        !(focused->inherits("QQuickTextInput") || focused->inherits("QQuickTextEdit"))) {
        return false;
    }
    return !focused->property("readOnly").toBool();
}

// What a key asks of the clipboard: copy with Ctrl+C or Ctrl+Insert, paste
// with Ctrl+V or Shift+Insert (and whatever the platform calls copy and paste).
enum class ClipboardKey { none, copy, paste };

ClipboardKey clipboardKeyOf(const QKeyEvent& event) {
    // Masking drops flags such as the keypad one, which would otherwise make the exact comparisons
    // below fail. Being exact, they reject extra modifiers: Ctrl+Shift+V is a paste only if the
    // platform's own paste shortcut matches it.
    const Qt::KeyboardModifiers mods =
        event.modifiers() &
        (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const int key = baseLayoutKey(event).key;
    if ((mods == Qt::ControlModifier && (key == Qt::Key_C || key == Qt::Key_Insert)) ||
        event.matches(QKeySequence::Copy)) {
        return ClipboardKey::copy;
    }
    if ((mods == Qt::ControlModifier && key == Qt::Key_V) ||
        (mods == Qt::ShiftModifier && key == Qt::Key_Insert) ||
        event.matches(QKeySequence::Paste)) {
        return ClipboardKey::paste;
    }
    return ClipboardKey::none;
}

// The calculator the calculator tab shows.
Calculator* shownCalculator(const NavBarController& navigation) {
    // The cast gives null when the registry's object is not a Calculator; handleKeyEvent tests for
    // that.
    return qobject_cast<Calculator*>(obtainController(
        navigation.kind() == CalculatorKind::scientific ? QStringLiteral("ScientificControllers")
                                                        : QStringLiteral("CalculatorController"),
        ControllerRegistry::instance()));
}

}  // namespace

void CalculatorKeyHandler::setFocusNode(QQuickItem* node) {
    if (node == focusNode_) {
        return;
    }
    // The old node must lose the filter before the pointer moves on, or its events would keep
    // arriving here. If that node has been destroyed, the QPointer already reads null and there is
    // nothing to remove.
    if (focusNode_ != nullptr) {
        focusNode_->removeEventFilter(this);
    }
    focusNode_ = node;
    if (focusNode_ != nullptr) {
        focusNode_->installEventFilter(this);
    }
    emit focusNodeChanged();
}

bool CalculatorKeyHandler::eventFilter(QObject* watched, QEvent* event) {
    // The type test has to come before the static_cast, which is valid only for key events.
    // Returning true below keeps the press from reaching the node itself.
    if (watched == focusNode_ && event->type() == QEvent::KeyPress) {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        if (handleKeyEvent(*keyEvent)) {
            keyEvent->accept();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool CalculatorKeyHandler::shellAcceptsKeys() const {
    const QQuickWindow* window = focusNode_ == nullptr ? nullptr : focusNode_->window();
    // A null focus node gives a null window, so the first test also protects the later use of
    // focusNode_. An item's isVisible() is false when an ancestor is hidden, too.
    if (window == nullptr || !window->isVisible() || !focusNode_->isVisible()) {
        return false;
    }
    if (openOverShell(*window)) {
        return false;
    }
    return !editableTextFocused(*window);
}

QList<KeyboardRow> CalculatorKeyHandler::keyboardRows() const {
    auto* navigation = qobject_cast<NavBarController*>(
        obtainController(QStringLiteral("NavBarController"), ControllerRegistry::instance()));
    if (navigation == nullptr || navigation->selectedIndex() != kCalculatorTab) {
        return {};
    }
    return calculatorKeyboardRows();
}

// False is returned only while it is still open whether the key is ours. Once it has a label or a
// clipboard meaning the press is consumed, even if there is no calculator, the paste is refused or
// an exception is caught.
bool CalculatorKeyHandler::handleKeyEvent(const QKeyEvent& event) {
    // Repeats arrive as further presses; releases change nothing.
    if (event.type() != QEvent::KeyPress || !shellAcceptsKeys()) {
        return false;
    }
    auto* navigation = qobject_cast<NavBarController*>(
        obtainController(QStringLiteral("NavBarController"), ControllerRegistry::instance()));
    if (navigation == nullptr || navigation->selectedIndex() != kCalculatorTab) {
        return false;
    }
    // The keys of the key table keep their meaning (Ctrl+7 types 7); copy and
    // paste come after them.
    const std::optional<QString> label = labelOf(event);
    // The clipboard is considered only for a press without a label, so one press never does both.
    const ClipboardKey clipboardKey = label ? ClipboardKey::none : clipboardKeyOf(event);
    if (!label && clipboardKey == ClipboardKey::none) {
        return false;
    }
    try {
        Calculator* shown = shownCalculator(*navigation);
        if (shown == nullptr) {
            return true;
        }
        // Escape is the clear key, which sends what it shows ("AC" or "C").
        if (label) {
            shown->press(*label);
        } else if (clipboardKey == ClipboardKey::copy) {
            copyToClipboard(*shown);
        } else {
            pasteFromClipboard(*shown);
        }
    } catch (const std::exception&) {
        // A failing key must never take the keyboard down with it.
    }
    return true;
}

}  // namespace numbrix
