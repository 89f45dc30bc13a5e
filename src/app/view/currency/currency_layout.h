// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "app/view/currency/currency_keypad_layout.h"

namespace numbrix {

// The currency converter's keypad for QML: CurrencyLayout.keypadHeight(body)
// and CurrencyLayout.keypad(w, h).
class CurrencyLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE numbrix::SideKeypadLayout keypad(double width, double height) const {
        return currencyKeypadLayout(width, height);
    }
    Q_INVOKABLE double keypadHeight(double bodyHeight) const {
        return numbrix::keypadHeight(bodyHeight, kCurrencyKeypadHeight);
    }
};

}  // namespace numbrix
