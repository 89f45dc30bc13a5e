// SPDX-License-Identifier: MIT
import QtQuick
import Numbrix

// The root screen: four tabs, a rail beside the content on wide windows, a
// paged view under a floating tab bar on narrow ones. Its focus scope takes
// the keyboard focus when first shown; the calculator key handler filters
// the key presses that reach it.
FocusScope {
    id: shell

    readonly property NavBarController controller: Controllers.get("NavBarController")
    // Where a passing notice may lie without covering a control: the band
    // the layout keeps free (under the floating tab bar, beside the rail).
    readonly property rect noticeArea: shownLayout ? shownLayout.noticeArea
                                                   : Qt.rect(12, 12, width - 24, 0)
    // The layout in use (loaded by file name, so not typed here), or null.
    readonly property var shownLayout: layout.item

    // Typing drives the calculator the calculator tab shows.
    CalculatorKeyHandler { focusNode: shell }
    // Whatever closes over the shell (drawer, page, menu), the keys come back.
    ShellFocusKeeper {
        id: focusKeeper
        focusNode: shell
    }
    Connections {
        target: PageTracker
        function onDepthChanged() {
            focusKeeper.lookLater()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    // The layout for the shell's width, by file: only the layout in use is
    // compiled, and the frame loader has compiled it with the frame. The
    // layouts obtain the navigation controller themselves.
    Loader {
        id: layout
        objectName: "shellLayout"
        anchors.fill: parent
        // Nothing until the shell has its width: a layout built at width 0
        // would be the narrow one, thrown away a moment later.
        source: shell.width <= 0 ? "" : ShellLayout.file(shell.width)
    }

    Component.onCompleted: shell.forceActiveFocus()
}
