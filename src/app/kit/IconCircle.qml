// SPDX-License-Identifier: MIT
import QtQuick
import Numbrix

// An icon in a circle with the light orange gradient: the menu tiles, the
// settings entries and the information pages' contact icons.
Rectangle {
    id: circle

    property url iconSource
    property real iconSize: 24
    property color iconColor: Theme.accent
    readonly property alias icon: icon

    implicitWidth: 44
    implicitHeight: implicitWidth
    width: implicitWidth
    height: width
    radius: width / 2
    gradient: Gradient {
        orientation: Gradient.Vertical
        GradientStop { position: 0; color: Theme.tileGradientStart }
        GradientStop { position: 1; color: Theme.tileGradientEnd }
    }

    TintedIcon {
        id: icon
        anchors.centerIn: parent
        width: circle.iconSize
        height: width
        sourceSize.width: width
        sourceSize.height: height
        icon: circle.iconSource
        color: circle.iconColor
    }
}
