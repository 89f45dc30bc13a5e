// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import Numbrix

// A 3 by 4 grid of round keys with a column of side keys at its right, laid
// out by a SideKeypadLayout (see keypad_layout.h). The grid's keys are texts;
// a text that is blank after trimming is an empty cell that does nothing.
// Side keys are {label, icon}: the label is what sideKeyPressed reports and
// what a screen reader says; the icon, when given, is shown instead. The
// layout's inset is left empty around both; grid keys are drawn on
// `keyGround` (none by default, white circles on the currency converter).
Item {
    id: keypad

    required property var layout
    property var labels: ["7", "8", "9", "4", "5", "6", "1", "2", "3", " ", "0", "."]
    property var sideKeys: []
    property color keyGround: "transparent"

    signal keyPressed(string key)
    signal sideKeyPressed(string label)

    Repeater {
        model: keypad.labels
        delegate: Item {
            id: cell
            required property string modelData
            required property int index
            x: keypad.layout.inset + (index % 3) * (keypad.layout.cellWidth + keypad.layout.spacing)
            y: keypad.layout.inset
               + Math.floor(index / 3) * (keypad.layout.cellHeight + keypad.layout.spacing)
            width: keypad.layout.cellWidth
            height: keypad.layout.cellHeight

            // A blank cell has no key at all.
            Repeater {
                model: cell.modelData.trim() !== "" ? 1 : 0
                delegate: CalculatorKey {
                anchors.fill: parent
                objectName: "key:" + cell.modelData
                label: cell.modelData
                circleColor: keypad.keyGround
                textColor: Theme.keypadText
                textSize: 22
                textWeight: Font.Medium
                onClicked: keypad.keyPressed(cell.modelData)
                }
            }
        }
    }

    Repeater {
        model: keypad.sideKeys
        delegate: CalculatorKey {
            required property var modelData
            required property int index
            objectName: "key:" + modelData.label
            x: keypad.layout.inset + keypad.layout.gridWidth + keypad.layout.gridGap
            y: keypad.layout.inset + index * (keypad.layout.sideKeyHeight + keypad.layout.sideGap)
            width: keypad.layout.sideWidth
            height: keypad.layout.sideKeyHeight
            label: modelData.label
            iconSource: modelData.icon || ""
            iconSize: 22
            iconColor: Theme.accent
            cornerRadius: 35
            circleColor: Theme.sideKeyGround
            textColor: Theme.accent
            textSize: 22
            textWeight: Font.Medium
            onClicked: keypad.sideKeyPressed(modelData.label)
        }
    }
}
