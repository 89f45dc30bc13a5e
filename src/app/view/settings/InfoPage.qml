// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import Numbrix

// An information page: the tool page's title bar over a scrolling column of
// the page's own content, at most `contentMaxWidth` wide and centred, so
// lines stay readable in a wide window.
ToolPage {
    id: page

    // The column's children.
    default property alias columnContent: column.data
    property alias spacing: column.spacing
    property int columnAlignment: Qt.AlignHCenter
    readonly property real contentMaxWidth: 600
    readonly property alias columnWidth: column.width

    bodyMargin: 0

    Flickable {
        id: scroller
        objectName: "infoScroller"
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: column.height + 2 * column.y
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height
        ScrollBar.vertical: ScrollBar { policy: scroller.interactive ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }

        Column {
            id: column
            objectName: "infoColumn"
            width: Math.min(scroller.width - 2 * Theme.pageMargin - 10, page.contentMaxWidth)
            x: (scroller.width - width) / 2
            y: Theme.pageMargin
            spacing: 12
        }
    }
}
