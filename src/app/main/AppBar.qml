// SPDX-License-Identifier: MIT
import QtQuick
import Numbrix

// The title bar of a page pushed above the shell: flat (no shadow), the back
// control at the start when there is a page below, the title beside it in
// Poppins 24 bold.
Item {
    id: bar

    property string title
    property bool showBack: AppNavigation.stack !== null && AppNavigation.stack.depth > 1
    property color color: Theme.pageBackground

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
        x: bar.showBack ? back.x + back.width + 12 : 16
        width: Math.max(0, parent.width - x - 16)
        anchors.verticalCenter: parent.verticalCenter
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
