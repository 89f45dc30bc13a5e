// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import Numbrix

// The tap feedback of a flat control: a grey wash while it is pressed, half
// as strong while hovered. Use it as the control's background (or over a
// background of its own) with the control's corner radius.
Rectangle {
    required property AbstractButton control

    color: Theme.ripple
    opacity: control.pressed ? 1 : control.hovered ? 0.5 : 0
    visible: opacity > 0
    Behavior on opacity { NumberAnimation { duration: Theme.rippleDuration } }
}
