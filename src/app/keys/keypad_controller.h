// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QString>

#include "app/core/controller.h"

namespace numbrix {

// A tool typed into from a numeric keypad (the converters, currency, GST,
// BMI, discount). The keypads report the label of the key pressed and the
// screen hands it on with press(key); what a label does is decided here, so
// no screen branches on key labels:
//
//     onKeyPressed: label => screen.controller.press(label)
class KeypadController : public numbrix::Controller {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Obtained from the controller registry")

public:
    using Controller::Controller;

    // "AC" clears, "⌫" removes the last character, a key of the tool's own
    // (pressOwnKey) does what it does, and any other key (a digit, ".") is
    // typed.
    Q_INVOKABLE void press(const QString& key);

    Q_INVOKABLE virtual void addNumber(const QString& key) = 0;
    Q_INVOKABLE virtual void backspace() = 0;
    Q_INVOKABLE virtual void clearAll() = 0;

protected:
    // A key only this tool has (the temperature converter's "+/-"): true
    // when it was used.
    virtual bool pressOwnKey(const QString& key);
    // What a screen reader is told once a key changed the tool's result
    // (the other row, the final price); empty for nothing.
    virtual QString keyResultAnnouncement() const { return {}; }
    // Announces keyResultAnnouncement(); each key method calls it last. The
    // result changes where the focus is not, so it would go unheard.
    void announceKeyResult() const;
};

}  // namespace numbrix
