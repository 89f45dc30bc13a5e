// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import Numbrix

// A GST rate to choose ("18%"): orange with white text when selected, light
// grey with black text otherwise. A screen reader hears it as a button that
// is checked when selected.
AbstractButton {
    id: chip

    property int rate
    property bool selected: false

    focusPolicy: Qt.TabFocus
    leftPadding: 14
    rightPadding: 14
    topPadding: 8
    bottomPadding: 8
    text: rate + "%"
    objectName: "chip:" + text
    checkable: false
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.onPressAction: {
        if (AccessibleActions.allowed(chip))
            chip.clicked()
    }

    background: Rectangle {
        radius: 8
        color: chip.selected ? Theme.accent : Theme.chipGround
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.ripple
            opacity: chip.pressed ? 1 : 0
            visible: opacity > 0
        }
    }

    contentItem: Text {
        text: chip.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: chip.selected ? Theme.textOnAccent : Theme.textColor
        font.family: Theme.fontFamily
        font.pixelSize: 14
        font.weight: Font.Medium
    }
}
