// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "app/view/menu/temperature/temp_keypad.h"

namespace numbrix {

// The temperature screen's keypad layout for QML: TempLayout.keypad(w, h).
class TempLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE numbrix::KeyGridLayout keypad(double width, double height) const {
        return keyGridLayout(width, height, kTempKeypadRules);
    }
};

}  // namespace numbrix
