// SPDX-License-Identifier: MIT
import QtQuick
import Numbrix

// The root screen: four tabs, a rail beside the content on wide windows, a
// paged view under a floating tab bar on narrow ones. Its focus scope takes
// the keyboard focus when first shown, so keys no control consumes reach the
// calculator key handler.
FocusScope {
    id: shell

    readonly property var controller: Controllers.get("NavBarController")
    readonly property bool wide: width >= Theme.wideLayoutMinWidth

    // Set by the calculator screens: an object with handleKeyEvent(event)
    // returning true when it used the key.
    property var keyHandler: null

    function offerKey(event) {
        if (shell.keyHandler && shell.keyHandler.handleKeyEvent(event))
            event.accepted = true
    }

    // Typing drives the calculator the calculator tab shows.
    CalculatorKeyHandler { focusNode: shell }

    Keys.onPressed: event => shell.offerKey(event)
    Keys.onReleased: event => shell.offerKey(event)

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

    Component {
        id: wideLayout
        WideNavLayout { controller: shell.controller }
    }

    Component {
        id: narrowLayout
        NarrowNavLayout { controller: shell.controller }
    }

    Component.onCompleted: shell.forceActiveFocus()
}
