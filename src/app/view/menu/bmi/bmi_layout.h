// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "app/view/menu/bmi/bmi_keypad.h"

namespace numbrix {

// The BMI screen's keypad layout for QML: BmiLayout.keypad(w, h, Window.width).
class BmiLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE numbrix::SideKeypadLayout keypad(double width, double height,
                                                 double windowWidth) const {
        return sideKeypadLayout(width, height, windowWidth, kBmiKeypadRules);
    }
};

}  // namespace numbrix
