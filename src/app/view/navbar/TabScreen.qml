// SPDX-License-Identifier: MIT
import QtQuick
import Numbrix

// The screen of one tab; a change of tab replaces the screen at once. A
// screen is built only once it is wanted (the narrow layout's pages when they
// come into view), and then kept.
Loader {
    id: screen

    property int tab: 0
    property bool wanted: true
    property bool built: false
    // Room the screen keeps free at its top (the floating tab bar).
    property real topInset: 0

    readonly property var screens: [calculatorScreen, menuScreen, currencyScreen, settingsScreen]

    active: built
    sourceComponent: tab >= 0 && tab < screens.length ? screens[tab] : null

    onWantedChanged: {
        if (wanted)
            built = true
    }
    Component.onCompleted: built = wanted

    Component {
        id: calculatorScreen
        CalculatorSlot {}
    }
    Component {
        id: menuScreen
        MenuScreen {}
    }
    Component {
        id: currencyScreen
        CurrencyMenuView {}
    }
    Component {
        id: settingsScreen
        SettingsView {}
    }

    // The settings screen keeps the room the layout asks for.
    Binding {
        target: screen.item instanceof SettingsView ? screen.item : null
        property: "topInset"
        value: screen.topInset
    }
}
