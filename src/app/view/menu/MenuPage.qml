// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import Numbrix

// A menu tab's page: a heading, a line under it and a grid of tiles that
// scrolls when it does not fit. The grid's shape (columns, tile ratio,
// compact tiles, top margin) comes from the menu's own layout rule.
// `entries` are {title, icon}; a tap on a tile reports its index.
Rectangle {
    id: page

    property string heading
    property string subtitle
    property var entries: []
    property int columns: 2
    property real tileRatio: 1
    property bool compact: false
    property real topMargin: 20
    property real sideMargin: 20
    property real bottomMargin: 20
    property real gap: 14

    signal entryActivated(int index)

    // On the shell's background unless the menu asks for its own.
    color: "transparent"

    Column {
        id: headingColumn
        x: page.sideMargin
        y: page.topMargin
        width: page.width - 2 * page.sideMargin
        spacing: 4

        Text {
            objectName: "menuHeading"
            width: parent.width
            text: page.heading
            elide: Text.ElideRight
            color: Theme.textColor
            font.family: Theme.fontFamily
            font.pixelSize: 26
            font.bold: true
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            objectName: "menuSubtitle"
            width: parent.width
            text: page.subtitle
            wrapMode: Text.Wrap
            color: Theme.secondaryText
            font.family: Theme.fontFamily
            font.pixelSize: 13
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    GridView {
        id: grid
        objectName: "menuGrid"
        readonly property real tileWidth: Math.max(0,
            (page.width - 2 * page.sideMargin - (page.columns - 1) * page.gap) / page.columns)
        x: page.sideMargin
        anchors.top: headingColumn.bottom
        anchors.topMargin: 16
        anchors.bottom: parent.bottom
        anchors.bottomMargin: page.bottomMargin
        // Each cell carries the gap at its right and bottom; the last column's
        // gap lies beyond the visible width (and half a pixel more, so that
        // rounding never drops a column).
        width: page.width - 2 * page.sideMargin + page.gap + 0.5
        cellWidth: tileWidth + page.gap
        cellHeight: tileWidth / page.tileRatio + page.gap
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height
        model: page.entries

        delegate: Item {
            required property var modelData
            required property int index
            width: grid.cellWidth
            height: grid.cellHeight

            MenuGridTile {
                objectName: "tile:" + parent.modelData.title
                width: grid.tileWidth
                height: grid.tileWidth / page.tileRatio
                text: parent.modelData.title
                iconSource: parent.modelData.icon
                compact: page.compact
                onClicked: page.entryActivated(parent.index)
            }
        }
    }
}
