// SPDX-License-Identifier: MIT
import QtQuick
import Numbrix

// The icon a key shows instead of its text.
TintedIcon {
    required property CalculatorKey key

    objectName: "keyIcon"
    z: 1
    anchors.centerIn: parent
    width: key.iconSize
    height: key.iconSize
    sourceSize.width: key.iconSize
    sourceSize.height: key.iconSize
    icon: key.iconSource
    color: key.iconColor
}
