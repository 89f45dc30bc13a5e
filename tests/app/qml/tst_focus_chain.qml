// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import QtTest
import Numbrix

// Tab, Shift+Tab, Space and Enter through KeyboardNavigation on a small
// window: a long list whose entries are mostly not built yet, controls that
// are hidden, disabled, transparent or left out of the chain, and a modal
// popup that keeps the focus to itself while open.
Item {
    id: root
    width: 400
    height: 400

    property var pressed: []

    component Control: Button {
        focusPolicy: Qt.TabFocus
        height: 40
        Accessible.name: text
        Accessible.onPressAction: clicked()
        onClicked: root.pressed.push(text)
    }

    KeyboardNavigation {
        id: navigation
        root: root
    }

    Column {
        id: column
        width: root.width

        Control { id: first; text: "first" }
        ListView {
            id: list
            width: parent.width
            height: 120
            clip: true
            cacheBuffer: 0
            model: 60
            delegate: Control {
                required property int index
                width: ListView.view.width
                text: "entry " + index
            }
        }
        Control { text: "hidden"; visible: false }
        Control { text: "disabled"; enabled: false }
        Control { text: "transparent"; opacity: 0 }
        Item {
            property bool outsideTabChain: true
            width: parent.width
            height: 40
            Control { text: "left out" }
        }
        Control { id: last; text: "last" }
    }

    ModalPopup {
        id: popup
        width: 200
        height: 120
        Column {
            Control { id: inside; text: "inside" }
            Control { text: "inside too" }
        }
    }

    TestCase {
        name: "FocusChain"
        when: windowShown

        function focusedText() {
            const item = root.Window.window.activeFocusItem
            return item && item.text !== undefined ? item.text : String(item)
        }

        function init() {
            root.pressed = []
            popup.close()
            tryCompare(popup, "visible", false)
            list.positionViewAtBeginning()
            first.forceActiveFocus()
        }

        function test_tabVisitsEveryShownControlOnceInOrderAndWraps() {
            const expected = []
            for (let i = 0; i < list.count; ++i)
                expected.push("entry " + i)
            expected.push("last", "first")
            const visited = []
            for (let step = 0; step < expected.length; ++step) {
                keyClick(Qt.Key_Tab)
                visited.push(focusedText())
            }
            compare(visited, expected)
        }

        function test_anEntryNotBuiltYetIsBuiltAndScrolledIntoView() {
            compare(list.itemAtIndex(list.count - 1), null, "the last entry is not built at first")
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)  // wraps to "last"
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            compare(focusedText(), "entry " + (list.count - 1))
            const entry = list.itemAtIndex(list.count - 1)
            verify(entry !== null)
            verify(entry.y >= list.contentY && entry.y + entry.height <= list.contentY + list.height,
                   "the entry lies in the list's view")
        }

        function test_shiftTabWalksTheSameWayBack() {
            last.forceActiveFocus()
            const back = []
            for (let step = 0; step < 3; ++step) {
                keyClick(Qt.Key_Tab, Qt.ShiftModifier)
                back.push(focusedText())
            }
            compare(back, ["entry " + (list.count - 1), "entry " + (list.count - 2),
                           "entry " + (list.count - 3)])
        }

        function test_spaceAndEnterPressTheFocusedControlWhichWearsTheRing() {
            keyClick(Qt.Key_Tab)
            compare(navigation.ringTarget, list.itemAtIndex(0))
            keyClick(Qt.Key_Space)
            keyClick(Qt.Key_Return)
            compare(root.pressed, ["entry 0", "entry 0"])
            // A press of the pointer takes the ring away; the focus stays.
            mousePress(root, 390, 390)
            mouseRelease(root, 390, 390)
            compare(navigation.ringTarget, null)
            compare(focusedText(), "entry 0")
        }

        function test_aPopupKeepsTabInsideTakesEnterAndGivesTheFocusBack() {
            keyClick(Qt.Key_Tab)
            const before = root.Window.window.activeFocusItem
            popup.open()
            tryCompare(popup, "opened", true)
            const visited = []
            for (let step = 0; step < 3; ++step) {
                keyClick(Qt.Key_Tab)
                visited.push(focusedText())
            }
            compare(visited, ["inside", "inside too", "inside"])
            keyClick(Qt.Key_Return)
            compare(root.pressed, ["inside"])
            keyClick(Qt.Key_Escape)
            tryCompare(popup, "visible", false)
            compare(root.Window.window.activeFocusItem, before)
        }
    }
}
