// SPDX-License-Identifier: MIT
import QtQuick
import Numbrix

// A key's tooltip: which keyboard key types it. Placed by KeyToolTip.
Rectangle {
    property alias text: label.text

    implicitWidth: label.implicitWidth + 20
    implicitHeight: label.implicitHeight + 10
    radius: 6
    color: Theme.toolTipGround
    visible: false
    Accessible.role: Accessible.ToolTip
    Accessible.name: label.text

    Text {
        id: label
        anchors.centerIn: parent
        color: Theme.toolTipText
        font.family: Theme.fontFamily
        font.pixelSize: 13
    }
}
