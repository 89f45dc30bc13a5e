// SPDX-License-Identifier: MIT
import QtQuick
import Numbrix

// The ring on the control the keyboard focus is on (KeyboardNavigation puts
// it on the control, as its topmost child, so it moves and clips with it):
// the theme's orange, with a white line inside it so that it shows on an
// orange control as well as on white and on the app's grey. A key's ring
// goes round its ground, a little outside it where the cell has room; any
// other control's follows its edge with its corner radius.
Item {
    id: ring

    property Item target: null
    property real radius: 8
    readonly property KeyButton key: target as KeyButton
    readonly property real gap: 3

    anchors.fill: parent
    z: 10000

    Rectangle {
        readonly property real side: ring.key ? Math.min(ring.width, ring.height,
                                                         ring.key.diameter + 2 * ring.gap) : 0
        readonly property bool round: ring.key !== null && ring.key.round
        width: ring.key ? (round ? side : Math.min(ring.width, ring.key.groundWidth + 2 * ring.gap))
                        : ring.width
        height: ring.key ? (round ? side : Math.min(ring.height, ring.key.groundHeight + 2 * ring.gap))
                         : ring.height
        anchors.centerIn: parent
        radius: round ? width / 2
              : Math.min(height / 2, ring.key ? ring.key.groundRadius + ring.gap : ring.radius)
        color: "transparent"
        border.width: Theme.focusRingWidth
        border.color: Theme.focusRing

        Rectangle {
            anchors.fill: parent
            anchors.margins: Theme.focusRingWidth
            radius: Math.max(0, parent.radius - Theme.focusRingWidth)
            color: "transparent"
            border.width: 1
            border.color: Theme.focusRingHalo
        }
    }
}
