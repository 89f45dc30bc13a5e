// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "app/view/menu/number/number_keypad.h"

namespace numbrix {

// The number-system screen's keypad for QML: NumberLayout.keypadHeight(body)
// and NumberLayout.keypad(w, h).
class NumberLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE numbrix::KeyGridLayout keypad(double width, double height) const {
        return keyGridLayout(width, height, kNumberKeypadRules);
    }
    Q_INVOKABLE double keypadHeight(double bodyHeight) const {
        return numbrix::keypadHeight(bodyHeight, kNumberKeypadHeight);
    }
};

}  // namespace numbrix
