// SPDX-License-Identifier: MIT
import QtQuick
import Numbrix

// The ground of a key that is a box with rounded corners, not a circle.
Rectangle {
    required property CalculatorKey key

    objectName: "keyBox"
    anchors.centerIn: parent
    width: key.groundWidth
    height: key.groundHeight
    radius: key.groundRadius
    color: key.circleColor
}
