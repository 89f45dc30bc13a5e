// SPDX-License-Identifier: MIT
import QtQuick
import Numbrix

// A tab of the floating bar: icon, label and the indicator bar below. A page
// tab to a screen reader; which tab is selected comes from the navigation
// controller. Built from Qt Quick's own items: the tabs are in the first
// frame, which loads no Qt Quick Controls.
Item {
    id: button

    signal clicked()

    property int tab: 0
    property bool selected: false
    readonly property color tint: selected ? Theme.accent : Theme.tabInactive
    readonly property string text: NavTabs.label(tab)

    implicitHeight: content.implicitHeight

    // Tab reaches it; the mouse area takes no focus on a tap.
    activeFocusOnTab: true
    Accessible.role: Accessible.PageTab
    Accessible.name: text
    Accessible.selected: selected
    Accessible.onPressAction: {
        if (AccessibleActions.allowed(button))
            button.clicked()
    }

    MouseArea {
        id: pointer
        anchors.fill: parent
        onClicked: button.clicked()
    }

    Item {
        id: content
        anchors.fill: parent
        implicitHeight: childrenRect.height

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 3

            // The two icons cross-fade when the selection changes.
            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 22
                height: 22
                TintedIcon {
                    anchors.fill: parent
                    sourceSize.width: 22
                    sourceSize.height: 22
                    icon: NavTabs.outlinedIcon(button.tab)
                    color: Theme.tabInactive
                    opacity: button.selected ? 0 : 1
                    Behavior on opacity { NumberAnimation { duration: 200 } }
                }
                TintedIcon {
                    anchors.fill: parent
                    sourceSize.width: 22
                    sourceSize.height: 22
                    icon: NavTabs.selectedIcon(button.tab)
                    color: Theme.accent
                    opacity: button.selected ? 1 : 0
                    Behavior on opacity { NumberAnimation { duration: 200 } }
                }
            }

            Text {
                objectName: "tabLabel"
                anchors.horizontalCenter: parent.horizontalCenter
                text: button.text
                color: button.tint
                font.family: Theme.fontFamily
                font.pixelSize: 11
                font.weight: button.selected ? Font.Bold : Font.Medium
            }

            Rectangle {
                objectName: "tabIndicator"
                anchors.horizontalCenter: parent.horizontalCenter
                height: 3
                radius: 1.5
                width: button.selected ? 18 : 0
                color: Theme.accent
                Behavior on width { NumberAnimation { duration: 220 } }
            }
        }
    }
}
