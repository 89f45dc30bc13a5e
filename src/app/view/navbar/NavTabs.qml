// SPDX-License-Identifier: MIT
pragma Singleton
import QtQuick

// The shell's four tabs in order: label, icons (outlined when not selected,
// rounded when selected) and the file of the tab's screen (the calculator's
// is compiled with the shell, see TabScreen).
QtObject {
    readonly property string iconRoot: "qrc:/assets/icons/material/"

    readonly property var tabs: [
        { label: "Calculator", icon: "calculate", screen: "../calculator/CalculatorSlot.qml" },
        { label: "Menu", icon: "apps", screen: "../menu/MenuScreen.qml" },
        { label: "Currency", icon: "currency_exchange", screen: "../currency/CurrencyMenuView.qml" },
        { label: "Settings", icon: "menu", screen: "../settings/SettingsView.qml" }
    ]

    function screen(index: int): url {
        return Qt.resolvedUrl(tabs[index].screen)
    }

    function outlinedIcon(index: int): string {
        return iconRoot + "outlined/" + tabs[index].icon + ".svg"
    }

    function selectedIcon(index: int): string {
        return iconRoot + "round/" + tabs[index].icon + ".svg"
    }
}
