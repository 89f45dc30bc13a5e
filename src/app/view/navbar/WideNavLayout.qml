// SPDX-License-Identifier: MIT
import QtQuick
import Numbrix

// Rail at the left, the selected tab's screen in a centred column at most
// 500 wide.
Item {
    id: wide

    readonly property NavBarController controller:
        Controllers.get("NavBarController")
    // A notice lies at the top of the content, clear of the rail.
    readonly property rect noticeArea: Qt.rect(content.x + 12, 12, content.width - 24, 0)

    NavigationRailPanel {
        id: rail
        objectName: "navigationRail"
        z: 1
        height: parent.height
        controller: wide.controller
    }

    Item {
        id: content
        anchors.left: rail.right
        anchors.right: parent.right
        height: parent.height

        TabScreen {
            objectName: "wideContent"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, Theme.contentMaxWidth)
            height: parent.height
            tab: wide.controller.selectedIndex
        }
    }
}
