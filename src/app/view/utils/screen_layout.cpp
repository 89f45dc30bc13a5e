// SPDX-License-Identifier: MIT
#include "app/view/utils/screen_layout.h"

#include "app/view/currency/currency_keypad_layout.h"
#include "app/view/menu/bmi/bmi_keypad.h"
#include "app/view/menu/number/number_keypad.h"
#include "app/view/menu/temperature/temp_keypad.h"
#include "app/view/navbar/shell_layouts.h"

namespace numbrix {

// Gives QML one object to ask for shell, keypad and menu measurements. Each call passes its
// arguments to a free function, adding the rule constant of the screen where one is needed, and
// hands the result back. The object stores nothing, so calls may come in any order and QML has to
// ask again when a size changes.
double ScreenLayout::wideShellMinWidth() const {
    return kWideShellMinWidth;
}

QString ScreenLayout::shellLayout(double width) const {
    return QString::fromLatin1(shellLayoutUrl(width));
}

// The window width counts only when `width` is infinite or not a number.
SideKeypadLayout ScreenLayout::commonKeypad(double width, double height, double windowWidth) const {
    return sideKeypadLayout(width, height, windowWidth, kCommonKeypadRules);
}

double ScreenLayout::converterKeypadHeight(double bodyHeight) const {
    return keypadHeight(bodyHeight, kConverterKeypadHeight);
}

SideKeypadLayout ScreenLayout::bmiKeypad(double width, double height, double windowWidth) const {
    return sideKeypadLayout(width, height, windowWidth, kBmiKeypadRules);
}

// No window width is taken here, because keyGridLayout treats an unbounded width as 0 instead of
// falling back to the window.
KeyGridLayout ScreenLayout::temperatureKeypad(double width, double height) const {
    return keyGridLayout(width, height, kTempKeypadRules);
}

KeyGridLayout ScreenLayout::numberKeypad(double width, double height) const {
    return keyGridLayout(width, height, kNumberKeypadRules);
}

double ScreenLayout::numberKeypadHeight(double bodyHeight) const {
    return keypadHeight(bodyHeight, kNumberKeypadHeight);
}

SideKeypadLayout ScreenLayout::currencyKeypad(double width, double height) const {
    return currencyKeypadLayout(width, height);
}

double ScreenLayout::currencyKeypadHeight(double bodyHeight) const {
    return keypadHeight(bodyHeight, kCurrencyKeypadHeight);
}

MenuGridLayout ScreenLayout::menuGrid(double pageWidth, double windowWidth) const {
    return menuGridLayout(pageWidth, windowWidth);
}

MenuGridLayout ScreenLayout::financeMenuGrid(double pageWidth, double windowWidth) const {
    return financeMenuGridLayout(pageWidth, windowWidth);
}

double ScreenLayout::menuTopMargin(double windowWidth) const {
    // The namespace qualifier is needed: inside the class the bare name finds this method first,
    // which would call itself without end.
    return numbrix::menuTopMargin(windowWidth);
}

MenuTileSizes ScreenLayout::menuTile(bool compact) const {
    return menuTileSizes(compact);
}

}  // namespace numbrix
