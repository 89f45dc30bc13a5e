// SPDX-License-Identifier: MIT
import QtQuick
import Numbrix

// A key's press feedback, above its ground and below its text: a highlight
// while held, and a splash that grows from the centre.
Item {
    id: ripple

    required property CalculatorKey key
    // False until built, so the first press animates too.
    property bool held: false

    anchors.fill: parent
    Component.onCompleted: held = Qt.binding(() => ripple.key.pressed)

    Rectangle {
        anchors.centerIn: parent
        width: ripple.key.groundWidth
        height: ripple.key.groundHeight
        radius: ripple.key.groundRadius
        color: Theme.ripple
        opacity: ripple.held ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: Theme.rippleDuration } }
    }
    Rectangle {
        anchors.centerIn: parent
        width: ripple.held ? ripple.key.groundWidth : 0
        height: ripple.key.groundWidth > 0
                ? width * ripple.key.groundHeight / ripple.key.groundWidth : 0
        radius: Math.min(ripple.key.groundRadius, width / 2, height / 2)
        color: Theme.ripple
        visible: width > 0
        Behavior on width { NumberAnimation { duration: Theme.rippleDuration } }
    }
}
