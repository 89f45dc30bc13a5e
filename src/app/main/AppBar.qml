// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Numbrix

// The title bar of a page pushed above the shell: flat, on the screen
// background, centred bold title, a back control when there is a page below.
ToolBar {
    id: bar

    property string title
    property bool showBack: AppNavigation.stack !== null && AppNavigation.stack.depth > 1

    Material.elevation: 0
    background: Rectangle { color: Theme.background }

    ToolButton {
        id: back
        visible: bar.showBack
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        text: "\u2190"
        font.pixelSize: 22
        focusPolicy: Qt.NoFocus
        Accessible.name: "Back"
        onClicked: AppNavigation.pop()
    }

    Label {
        anchors.centerIn: parent
        width: parent.width - 2 * back.width
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: bar.title
        color: Theme.textColor
        font.family: Theme.fontFamily
        font.pixelSize: Theme.appBarTitleSize
        font.bold: true
    }
}
