// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import Numbrix

// A round link of the about page: an orange icon on the light orange
// gradient, darkened while pressed. Give it an Accessible.name.
AbstractButton {
    id: button

    property url iconSource

    focusPolicy: Qt.NoFocus
    implicitWidth: 56
    implicitHeight: 56
    padding: 0
    Accessible.role: Accessible.Button
    Accessible.onPressAction: button.clicked()

    contentItem: IconCircle {
        width: button.width
        iconSize: 26
        iconSource: button.iconSource

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.ripple
            opacity: button.pressed ? 1 : button.hovered ? 0.5 : 0
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: Theme.rippleDuration } }
        }
    }
}
