// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import Numbrix

// The wide layout's rail: a white panel with a faint right border and a soft
// shadow, the four tabs from the top.
Item {
    id: panel

    required property NavBarController controller

    implicitWidth: 80

    SoftShadow {
        anchors.fill: surface
        anchors.margins: -extent
        blur: 10
        offsetX: 2
        color: Theme.railShadow
    }

    Rectangle {
        id: surface
        anchors.fill: parent
        color: Theme.surface

        Rectangle {
            anchors.right: parent.right
            width: 1
            height: parent.height
            color: Theme.railEdge
        }
    }

    Column {
        objectName: "railColumn"
        y: 12
        width: parent.width
        spacing: 4

        Repeater {
            model: NavTabs.count
            RailDestination {
                required property int index
                width: panel.width
                tab: index
                selected: panel.controller.selectedIndex === index
                onClicked: panel.controller.changePage(index)
            }
        }
    }
}
