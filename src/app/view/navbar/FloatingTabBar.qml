// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import Numbrix

// The narrow layout's tab bar: a white rounded card with a faint border and a
// shadow below, four equally wide tab buttons.
Item {
    id: bar

    required property NavBarController controller

    implicitHeight: card.height

    SoftShadow {
        anchors.fill: card
        anchors.margins: -extent
        radius: card.radius
        blur: 24
        offsetY: 8
        color: Theme.tabBarShadow
    }

    Rectangle {
        id: card
        width: parent.width
        height: row.implicitHeight + 16
        radius: 18
        color: Theme.surface
        border.width: 1
        border.color: Theme.tabBarBorder

        Row {
            id: row
            y: 8
            width: parent.width

            Repeater {
                model: NavTabs.count
                FloatingTabButton {
                    required property int index
                    width: row.width / NavTabs.count
                    tab: index
                    selected: bar.controller.selectedIndex === index
                    onClicked: bar.controller.changePage(index)
                }
            }
        }
    }
}
