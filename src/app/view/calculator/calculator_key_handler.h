// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QQuickItem>

#include "app/keys/keyboard_keys_source.h"

namespace numbrix {

// Drives the calculator the shell shows from the physical keyboard. Attached
// to the shell's focus node: key presses and repeats that no control inside
// the shell consumed become the same labels the on-screen keys send. Its
// table (calculatorKeyboardRows) is what the keys sheet lists on the
// calculator tab and what a key's tooltip there names.
class CalculatorKeyHandler : public QObject, public KeyboardKeysSource {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(numbrix::KeyboardKeysSource)
    Q_PROPERTY(QQuickItem* focusNode READ focusNode WRITE setFocusNode NOTIFY focusNodeChanged)

public:
    using QObject::QObject;

    QQuickItem* focusNode() const { return focusNode_; }
    void setFocusNode(QQuickItem* node);

    // True when the event was used (consumed), false when it passes on.
    bool handleKeyEvent(const QKeyEvent& event);

    // The calculators' rows while the calculator tab is shown, else none.
    QList<KeyboardRow> keyboardRows() const override;

signals:
    void focusNodeChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool shellAcceptsKeys() const;

    QPointer<QQuickItem> focusNode_;
};

}  // namespace numbrix
