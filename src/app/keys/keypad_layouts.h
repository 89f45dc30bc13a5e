// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "app/keys/keypad_layout.h"

namespace numbrix {

// The shared keypad's layout for QML: KeypadLayouts.common(w, h,
// Window.width) for CommonCalculator, KeypadLayouts.converterHeight(body)
// for the screens that give it a box. The rules and their tests live in
// keypad_layout.*; a tool with a keypad of its own has its layout beside
// the tool (BmiLayout, TempLayout, NumberLayout, CurrencyLayout).
class KeypadLayouts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE numbrix::SideKeypadLayout common(double width, double height,
                                                 double windowWidth) const {
        return sideKeypadLayout(width, height, windowWidth, kCommonKeypadRules);
    }
    Q_INVOKABLE double converterHeight(double bodyHeight) const {
        return keypadHeight(bodyHeight, kConverterKeypadHeight);
    }
};

}  // namespace numbrix
