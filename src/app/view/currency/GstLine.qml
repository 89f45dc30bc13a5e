// SPDX-License-Identifier: MIT
import QtQuick
import Numbrix

// One line of the GST calculator: a label at the left, its value in bold at
// the right, cut with an ellipsis when it does not fit.
Item {
    id: line

    property string label
    property string value
    property int valueSize: 20

    implicitHeight: Math.max(labelText.implicitHeight, valueText.implicitHeight)

    Text {
        id: labelText
        objectName: "lineLabel"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        text: line.label
        color: Theme.textColor
        font.family: Theme.fontFamily
        font.pixelSize: 16
        font.weight: Font.Medium
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Text {
        id: valueText
        objectName: "lineValue"
        anchors.left: labelText.right
        anchors.leftMargin: 16
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignRight
        elide: Text.ElideRight
        maximumLineCount: 1
        text: line.value
        color: Theme.textColor
        font.family: Theme.fontFamily
        font.pixelSize: line.valueSize
        font.bold: true
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
