// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Numbrix

// One tab of the navigation rail: icon in a pill, label always shown. A tab
// button, so a screen reader hears a page tab; which tab is selected comes
// from the navigation controller, not from the button's checked state.
T.TabButton {
    id: destination

    property int tab: 0
    property bool selected: false

    focusPolicy: Qt.NoFocus
    checkable: false
    implicitWidth: 80
    implicitHeight: contentItem.implicitHeight + 12
    text: NavTabs.tabs[tab].label
    Accessible.role: Accessible.PageTab
    Accessible.name: text
    Accessible.selected: selected
    Accessible.onPressAction: {
        if (AccessibleActions.allowed(destination))
            destination.clicked()
    }

    contentItem: Item {
        implicitHeight: childrenRect.height

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 6
            spacing: 4

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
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

            Label {
                objectName: "railLabel"
                anchors.horizontalCenter: parent.horizontalCenter
                text: destination.text
                color: destination.selected ? Theme.accent : Theme.railLabel
                font.family: Theme.fontFamily
                font.pixelSize: 12
                font.bold: destination.selected
            }
        }
    }
}
