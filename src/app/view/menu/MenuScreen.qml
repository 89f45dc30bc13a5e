// SPDX-License-Identifier: MIT
import QtQuick
import Numbrix

// The "Menu" tab: the eleven tools as tiles; a tap opens the tool's screen
// as a page over the shell. The first menu built has MenuScreens register
// the tools' controllers.
MenuPage {
    id: menu

    // The grid follows the page's own width; the top margin the window's,
    // which decides whether the floating tab bar lies over the page.
    property real windowWidth: Window.width
    readonly property var layout: MenuLayout.grid(width, windowWidth)

    // Opens tool `index` as a fresh page over the shell (MenuScreens.open).
    function open(index) {
        return MenuScreens.open(index)
    }

    objectName: "menuScreen"
    heading: "Converters"
    subtitle: "Fast tools for daily unit and value conversions"
    entries: MenuScreens.entries
    columns: layout.columns
    compact: layout.compact
    tileRatio: layout.tileRatio
    gap: layout.gap
    sideMargin: layout.sideMargin
    topMargin: layout.topMargin
    bottomMargin: layout.bottomMargin
    Accessible.role: Accessible.Pane
    Accessible.name: "Menu"

    onEntryActivated: index => menu.open(index)

    // The screens' components load once the menu has been drawn.
    Connections {
        target: menu.Window.window
        function onFrameSwapped() {
            MenuScreens.loadComponents()
        }
    }

    Component.onCompleted: MenuScreens.prepare()
}
