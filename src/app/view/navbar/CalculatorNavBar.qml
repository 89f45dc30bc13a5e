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
    readonly property bool wide: width >= Theme.wideLayoutMinWidth

    // Typing drives the calculator the calculator tab shows.
    CalculatorKeyHandler { focusNode: shell }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    Loader {
        id: layout
        objectName: "shellLayout"
        anchors.fill: parent
        // Nothing until the shell has its width: a layout built at width 0
        // would be the narrow one, thrown away a moment later.
        sourceComponent: shell.width <= 0 ? null : shell.wide ? wideLayout : narrowLayout
    }

    // The layouts obtain the navigation controller themselves: a Loader's
    // component may not reach ids outside it (see docs/architecture.md).
    Component {
        id: wideLayout
        WideNavLayout {}
    }

    Component {
        id: narrowLayout
        NarrowNavLayout {}
    }

    Component.onCompleted: shell.forceActiveFocus()
}
