// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import Numbrix

// An icon in a round tap area with a ripple. Tab reaches it, a tap does not
// take the keyboard focus from the screen's focus node.
// Give it an Accessible.name: what a person would call the control.
AbstractButton {
    id: button

    property url iconSource
    property color iconColor: Theme.textColor
    property int iconSize: 24

    focusPolicy: Qt.TabFocus
    implicitWidth: 48
    implicitHeight: 48
    padding: 0
    Accessible.role: Accessible.Button
    Accessible.onPressAction: {
        if (AccessibleActions.allowed(button))
            button.clicked()
    }

    background: Rectangle {
        radius: width / 2
        color: Theme.ripple
        opacity: button.pressed ? 1 : button.hovered ? 0.5 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: Theme.rippleDuration } }
    }

    contentItem: Item {
        TintedIcon {
            anchors.centerIn: parent
            width: button.iconSize
            height: button.iconSize
            sourceSize.width: button.iconSize
            sourceSize.height: button.iconSize
            icon: button.iconSource
            color: button.iconColor
        }
    }
}
