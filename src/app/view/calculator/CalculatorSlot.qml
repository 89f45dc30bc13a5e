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

    Accessible.role: Accessible.Pane
    Accessible.name: name

    function show() {
        const next = CalculatorScreens.screen(kind)
        if (!next)
            return
        if (shown !== next)
            giveBack(shown)
        next.parent = slot
        next.anchors.fill = slot
        next.visible = true
        shown = next
    }

    function giveBack(screen: Item) {
        if (!screen || screen.parent !== slot)
            return
        screen.anchors.fill = undefined
        CalculatorScreens.release(screen, slot)
    }

    onKindChanged: show()
    Component.onCompleted: show()
    Component.onDestruction: giveBack(shown)
}
