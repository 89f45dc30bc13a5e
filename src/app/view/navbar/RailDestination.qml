// SPDX-License-Identifier: MIT
import QtQuick
import Numbrix

// One tab of the navigation rail: icon in a pill, label always shown. A page
// tab to a screen reader; which tab is selected comes from the navigation
// controller. Built from Qt Quick's own items: the tabs are in the first
// frame, which loads no Qt Quick Controls.
Item {
    id: destination

    signal clicked()

    property int tab: 0
    property bool selected: false
    readonly property string text: NavTabs.label(tab)
    readonly property bool hovered: pointer.containsMouse

    implicitWidth: 80
    implicitHeight: label.y + label.implicitHeight + 6
    // Tab reaches it; the mouse area takes no focus on a tap.
    activeFocusOnTab: true
    Accessible.role: Accessible.PageTab
    Accessible.name: text
    Accessible.selected: selected
    Accessible.onPressAction: {
        if (AccessibleActions.allowed(destination))
            destination.clicked()
    }

    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: true
        onClicked: destination.clicked()
    }

    // The pill 6 from the top, the label 4 below it, 6 of room under it.
    Rectangle {
        id: pill
        anchors.horizontalCenter: parent.horizontalCenter
        y: 6
        width: 56
        height: 32
        radius: 16
        color: destination.selected ? Theme.railSelection
             : destination.hovered ? Theme.hoverTint : "transparent"

        TintedIcon {
            anchors.centerIn: parent
            sourceSize.width: 24
            sourceSize.height: 24
            icon: destination.selected ? NavTabs.selectedIcon(destination.tab)
                                         : NavTabs.outlinedIcon(destination.tab)
            color: destination.selected ? Theme.accent : Theme.railLabel
        }
    }

    Text {
        id: label
        objectName: "railLabel"
        anchors.horizontalCenter: parent.horizontalCenter
        y: pill.y + pill.height + 4
        text: destination.text
        color: destination.selected ? Theme.accent : Theme.railLabel
        font.family: Theme.fontFamily
        font.pixelSize: 12
        font.bold: destination.selected
    }
}
