// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import Numbrix

// One entry of a menu grid: a card showing, centred, the icon in a circle
// with a light orange gradient and the title under it (at most two lines).
// The whole card reacts to a tap.
AbstractButton {
    id: tile

    property url iconSource
    property bool compact: false
    readonly property var sizes: MenuLayout.tile(compact)
    readonly property int cornerRadius: 16
    readonly property real lineGap: compact ? 4 : 6

    focusPolicy: Qt.TabFocus
    padding: 4
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: {
        if (AccessibleActions.allowed(tile))
            tile.clicked()
    }

    background: Item {
        SoftShadow {
            anchors.fill: parent
            anchors.margins: -extent
            radius: tile.cornerRadius
            blur: 10
            offsetY: 3
            color: Theme.tileShadow
        }
        Rectangle {
            anchors.fill: parent
            radius: tile.cornerRadius
            color: Theme.pageBackground
            border.width: 1
            border.color: Theme.faintBorder
        }
        Rectangle {
            anchors.fill: parent
            radius: tile.cornerRadius
            color: Theme.ripple
            opacity: tile.pressed ? 1 : tile.hovered ? 0.5 : 0
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: Theme.rippleDuration } }
        }
    }

    contentItem: Item {
        Column {
            width: parent.width
            anchors.verticalCenter: parent.verticalCenter
            spacing: tile.lineGap

            IconCircle {
                objectName: "tileCircle"
                anchors.horizontalCenter: parent.horizontalCenter
                width: tile.sizes.circle
                iconSize: tile.sizes.icon
                iconSource: tile.iconSource
                icon.objectName: "tileIcon"
            }

            Text {
                objectName: "tileTitle"
                width: parent.width
                // As many of the two lines as the card has room for.
                readonly property real room: tile.availableHeight - tile.sizes.circle - tile.lineGap
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                maximumLineCount: Math.max(1, Math.min(2, Math.floor(room / Math.max(1, fontInfo.pixelSize * 1.5))))
                text: tile.text
                color: Theme.textColor
                font.family: Theme.fontFamily
                font.pixelSize: tile.sizes.title
                font.weight: Font.Medium
            }
        }
    }
}
