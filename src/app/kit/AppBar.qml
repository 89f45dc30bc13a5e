// SPDX-License-Identifier: MIT
import QtQuick
import Numbrix

// The title bar of the shell's settings screen and of every page pushed
// above the shell: flat (no shadow) on the app's background, the back
// control at the start when there is a page below, the title centred in
// Poppins 24 bold, kept clear of the back control on both sides so it stays
// centred on the bar.
Item {
    id: bar

    property string title
    property bool showBack: AppNavigation.stack !== null && AppNavigation.stack.depth > 1
    property color color: Theme.background
    // Room kept free at either end for the title: the back control's.
    readonly property real titleInset: showBack ? back.x + back.width + 12 : 16

    implicitHeight: 64

    Rectangle {
        anchors.fill: parent
        color: bar.color
    }

    BackButton {
        id: back
        objectName: "backButton"
        visible: bar.showBack
        x: 4
        anchors.verticalCenter: parent.verticalCenter
    }

    Text {
        objectName: "appBarTitle"
        x: bar.titleInset
        width: Math.max(0, parent.width - 2 * bar.titleInset)
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: bar.title
        color: Theme.textColor
        font.family: Theme.fontFamily
        font.pixelSize: Theme.appBarTitleSize
        font.bold: true
        Accessible.role: Accessible.Heading
        Accessible.name: text
        // A bar without a title (the legal pages) has no heading to read.
        Accessible.ignored: text === ""
    }
}
