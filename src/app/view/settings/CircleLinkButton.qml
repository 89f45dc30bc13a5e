// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import Numbrix

// A round link of the about page: an orange icon on the light orange
// gradient, washed grey while pressed. Give it an Accessible.name.
AbstractButton {
    id: button

    property url iconSource

    focusPolicy: Qt.TabFocus
    implicitWidth: 56
    implicitHeight: 56
    padding: 0
    Accessible.role: Accessible.Button
    Accessible.onPressAction: {
        if (AccessibleActions.allowed(button))
            button.clicked()
    }

    background: IconCircle {
        width: button.width
        iconSize: 26
        iconSource: button.iconSource

        PressFeedback {
            anchors.fill: parent
            radius: width / 2
            control: button
        }
    }
}
