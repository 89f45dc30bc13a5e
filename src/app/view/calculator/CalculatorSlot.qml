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
        if (shown !== next)
            CalculatorScreens.release(shown, slot)
        next.parent = slot
        next.anchors.fill = slot
        next.visible = true
        shown = next
    }

    onKindChanged: show()
    Component.onCompleted: show()
    Component.onDestruction: CalculatorScreens.release(shown, slot)
}
