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
        const focusedLabel = shown !== next ? focusedKeyLabel(shown) : ""
        if (shown !== next)
            giveBack(shown)
        next.parent = area
        next.anchors.fill = area
        next.visible = true
        shown = next
        // The keyboard's focus was on a key of the screen going (the switch
        // key, pressed with Space): the same key of the new screen takes
        // it, so Tab goes on from there rather than from the start.
        const key = focusedLabel ? keyLabelled(next, focusedLabel) : null
        if (key)
            key.forceActiveFocus(Qt.TabFocusReason)
    }

    // The label of the key of `screen` with the keyboard focus, or "".
    function focusedKeyLabel(screen: Item): string {
        const window = slot.Window.window
        const focused = window ? window.activeFocusItem as CalculatorKey : null
        return screen && focused && isInside(focused, screen) ? focused.label : ""
    }

    function isInside(item: Item, ancestor: Item): bool {
        for (let at = item; at; at = at.parent) {
            if (at === ancestor)
                return true
        }
        return false
    }

    // The key of `screen` labelled `label`, or null (a keypad is a few
    // levels deep, never more than the screen's own tree).
    function keyLabelled(screen: Item, label: string): Item {
        const pending = [screen]
        while (pending.length > 0) {
            const item = pending.pop()
            const key = item as CalculatorKey
            if (key && key.label === label)
                return key
            for (let i = 0; i < item.children.length; ++i)
                pending.push(item.children[i])
        }
        return null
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
