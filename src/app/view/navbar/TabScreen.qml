// SPDX-License-Identifier: MIT
import QtQuick
import Numbrix

// The screen of one tab; a change of tab replaces the screen at once. A
// screen is built only once it is wanted (the narrow layout's pages when they
// come into view), and then kept. The calculator is compiled with the shell;
// the other screens are loaded by file name (NavTabs), so compiling the shell
// compiles none of them.
Loader {
    id: screen

    property int tab: 0
    property bool wanted: true
    property bool built: false
    // Room the screen keeps free at its top (the floating tab bar).
    property real topInset: 0

    function showTab() {
        if (tab === 0)
            sourceComponent = calculatorScreen
        else if (tab > 0 && tab < NavTabs.count)
            source = NavTabs.screen(tab)
        else
            sourceComponent = null
    }

    active: built

    onTabChanged: showTab()
    onWantedChanged: {
        if (wanted)
            built = true
    }
    Component.onCompleted: {
        built = wanted
        showTab()
    }

    Component {
        id: calculatorScreen
        CalculatorSlot {}
    }

    // The settings screen keeps the room the layout asks for. Found by its
    // property, so this file does not compile the settings screen's type.
    onLoaded: {
        if ("topInset" in item)
            item.topInset = Qt.binding(() => screen.topInset)
    }
}
