// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "app/view/menu/menu_grid_layout.h"
#include "app/view/utils/keypad_layout.h"

namespace numbrix {

// The screens' layout arithmetic, for QML: ScreenLayout.commonKeypad(w, h,
// Window.width). Each function only forwards to the pure one beside its
// screen, where the rules and their tests live.
class ScreenLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The narrowest shell that shows the rail (see shell_layouts.h).
    Q_PROPERTY(double wideShellMinWidth READ wideShellMinWidth CONSTANT)

public:
    using QObject::QObject;

    double wideShellMinWidth() const;
    // The shell's layout file for its width.
    Q_INVOKABLE QString shellLayout(double width) const;

    Q_INVOKABLE numbrix::SideKeypadLayout commonKeypad(double width, double height,
                                                       double windowWidth) const;
    Q_INVOKABLE double converterKeypadHeight(double bodyHeight) const;
    Q_INVOKABLE numbrix::SideKeypadLayout bmiKeypad(double width, double height,
                                                    double windowWidth) const;
    Q_INVOKABLE numbrix::KeyGridLayout temperatureKeypad(double width, double height) const;
    Q_INVOKABLE numbrix::KeyGridLayout numberKeypad(double width, double height) const;
    Q_INVOKABLE double numberKeypadHeight(double bodyHeight) const;

    Q_INVOKABLE numbrix::SideKeypadLayout currencyKeypad(double width, double height) const;
    Q_INVOKABLE double currencyKeypadHeight(double bodyHeight) const;

    Q_INVOKABLE numbrix::MenuGridLayout menuGrid(double pageWidth, double windowWidth) const;
    Q_INVOKABLE numbrix::MenuGridLayout financeMenuGrid(double pageWidth, double windowWidth) const;
    Q_INVOKABLE double menuTopMargin(double windowWidth) const;
    Q_INVOKABLE numbrix::MenuTileSizes menuTile(bool compact) const;
};

}  // namespace numbrix
