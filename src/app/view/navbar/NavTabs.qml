// SPDX-License-Identifier: MIT
pragma Singleton
import QtQuick

// The shell's four tabs in order: label and icons (outlined when not
// selected, rounded when selected).
QtObject {
    readonly property string iconRoot: "qrc:/assets/icons/material/"

    readonly property var tabs: [
        { label: "Calculator", icon: "calculate" },
        { label: "Menu", icon: "apps" },
        { label: "Currency", icon: "currency_exchange" },
        { label: "Settings", icon: "menu" }
    ]

    function outlinedIcon(index) {
        return iconRoot + "outlined/" + tabs[index].icon + ".svg"
    }

    function selectedIcon(index) {
        return iconRoot + "round/" + tabs[index].icon + ".svg"
    }
}
