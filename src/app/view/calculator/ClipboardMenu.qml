// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import Numbrix

// The display's context menu: Copy puts the history line under the pointer
// (its expression, or its value without "= ") on the clipboard, elsewhere the
// result (or the expression); Paste types the clipboard's text as if pressed
// on the keys. A white card with a soft shadow, drawn on the CPU like the
// shell's cards.
Menu {
    id: menu

    required property Calculator calculator
    // The history line the menu was opened on; empty elsewhere.
    property string lineText: ""

    // Opens at the mouse pointer; Paste is offered only when the clipboard
    // holds text.
    function openAtPointer(line) {
        lineText = line
        paste.enabled = CalculatorClipboard.canPaste()
        menu.popup()
    }

    font.family: Theme.fontFamily
    topPadding: 6
    bottomPadding: 6

    background: Rectangle {
        implicitWidth: 160
        radius: 10
        color: "white"
        border.width: 1
        border.color: Qt.rgba(0, 0, 0, 0.06)

        SoftShadow {
            z: -1
            anchors.fill: parent
            anchors.margins: -extent
            radius: parent.radius
            blur: 16
            offsetY: 4
            color: Qt.rgba(0, 0, 0, 0.14)
        }
    }

    MenuItem {
        objectName: "copyItem"
        text: "Copy"
        onTriggered: {
            if (menu.lineText !== "")
                CalculatorClipboard.copyText(menu.lineText)
            else
                CalculatorClipboard.copy(menu.calculator)
        }
    }
    MenuItem {
        id: paste
        objectName: "pasteItem"
        text: "Paste"
        onTriggered: CalculatorClipboard.paste(menu.calculator)
    }
}
