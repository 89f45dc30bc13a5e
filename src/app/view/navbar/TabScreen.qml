// SPDX-License-Identifier: MIT
import QtQuick
import Numbrix

// The screen of one tab. The calculator tab follows the calculator kind;
// a change of tab or kind replaces the screen at once.
Loader {
    id: screen

    property int tab: 0
    property string calculatorKind: "standard"

    readonly property var screens: [calculatorScreen, menuScreen, currencyScreen, settingsScreen]

    sourceComponent: tab >= 0 && tab < screens.length ? screens[tab] : null

    Component {
        id: calculatorScreen
        CalculatorSlot { kind: screen.calculatorKind }
    }
    Component {
        id: menuScreen
        TabPlaceholder { name: "Menu" }
    }
    Component {
        id: currencyScreen
        TabPlaceholder { name: "Currency" }
    }
    Component {
        id: settingsScreen
        TabPlaceholder { name: "Settings" }
    }
}
