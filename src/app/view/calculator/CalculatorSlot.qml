// SPDX-License-Identifier: MIT
import QtQuick
import Numbrix

// The calculator tab's content: shows the screen of the kind the navigation
// controller names, borrowed from CalculatorScreens.
Item {
    id: slot

    readonly property NavBarController navigation:
        Controllers.get("NavBarController")
    readonly property string kind: navigation.calculatorKind
    property Item shown: null
    readonly property string name: kind === "scientific" ? "Scientific Calculator" : "Calculator"
    // Room kept free at the top (the narrow layout's floating tab bar): the
    // display starts below it, so its lines never scroll under the bar.
    property real topInset: 0

    Accessible.role: Accessible.Pane
    Accessible.name: name

    function show() {
        const next = CalculatorScreens.screen(kind)
        if (!next)
            return
        if (shown !== next)
            giveBack(shown)
        next.parent = area
        next.anchors.fill = area
        next.visible = true
        shown = next
    }

    function giveBack(screen: Item) {
        if (!screen || screen.parent !== area)
            return
        screen.anchors.fill = undefined
        CalculatorScreens.release(screen, area)
    }

    Item {
        id: area
        y: slot.topInset
        width: slot.width
        height: Math.max(0, slot.height - slot.topInset)
    }

    onKindChanged: show()
    Component.onCompleted: show()
    Component.onDestruction: giveBack(shown)
}
