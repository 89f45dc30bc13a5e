// SPDX-License-Identifier: MIT
import QtQuick
import Numbrix

// A modal sheet that slides up from the bottom of the window, at most 640
// wide: white, top corners rounded, a drag handle, a header with the title
// and a close button, a divider, then `body` (fills the rest). Without the
// header (showHeader false) the body starts under the handle.
//
// Closing it any way but by the body's own choice (finish()) — the close
// button, a tap outside, Escape, dragging it down, its owner page going
// away — emits `dismissed` and nothing else.
ModalPopup {
    id: sheet

    property string title
    property bool showHeader: true
    // The sheet's height as a share of the window's height.
    property real heightShare: 0.5
    // What the sheet shows under the divider.
    property Component body: null
    readonly property Item bodyItem: bodyLoader.item

    // The content's choice was made: close without counting as a dismissal.
    function finish() {
        chosen = true
        close()
    }

    signal dismissed()

    property bool chosen: false
    // 0 hidden, 1 fully up; the drag moves the sheet down from there.
    property real shown: 0
    property real dragOffset: 0

    padding: 0
    width: parent ? Math.min(parent.width, 640) : 0
    height: parent ? Math.round(parent.height * heightShare) : 0
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? parent.height - height * shown + dragOffset : 0

    enter: Transition { NumberAnimation { property: "shown"; from: 0; to: 1; duration: 250; easing.type: Easing.OutCubic } }
    exit: Transition { NumberAnimation { property: "shown"; to: 0; duration: 200; easing.type: Easing.InCubic } }

    onAboutToShow: {
        chosen = false
        dragOffset = 0
    }
    onClosed: {
        dragOffset = 0
        if (!chosen)
            dismissed()
        chosen = false
    }

    background: Item {
        Rectangle {
            anchors.fill: parent
            radius: 14
            color: Theme.pageBackground
        }
        // Square bottom corners.
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: Math.min(parent.height, 14)
            color: Theme.pageBackground
        }
    }

    // A plain child filling the content item, not the contentItem itself:
    // the ids inside stay out of a deferred property.
    Item {
        anchors.fill: parent
        Accessible.role: Accessible.Dialog
        Accessible.name: sheet.title

        Item {
            id: dragArea
            objectName: "sheetDragArea"
            width: parent.width
            height: sheet.showHeader ? header.y + header.height : header.y

            DragHandler {
                id: drag
                target: null
                xAxis.enabled: false
                onTranslationChanged: sheet.dragOffset = Math.max(0, translation.y)
                onActiveChanged: {
                    if (active)
                        return
                    if (sheet.dragOffset > sheet.height * 0.25)
                        sheet.close()
                    else
                        settle.start()
                }
            }
        }

        NumberAnimation {
            id: settle
            target: sheet
            property: "dragOffset"
            to: 0
            duration: 150
        }

        Rectangle {
            objectName: "sheetHandle"
            y: 10
            anchors.horizontalCenter: parent.horizontalCenter
            width: 40
            height: 4
            radius: 2
            color: Theme.sheetHandle
        }

        Item {
            id: header
            visible: sheet.showHeader
            y: 24
            x: 20
            width: parent.width - 40
            height: 48

            Text {
                objectName: "sheetTitle"
                anchors.left: parent.left
                anchors.right: closeButton.left
                anchors.verticalCenter: parent.verticalCenter
                text: sheet.title
                elide: Text.ElideRight
                color: Theme.textColor
                font.family: Theme.fontFamily
                font.pixelSize: 18
                font.bold: true
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }

            RoundIconButton {
                id: closeButton
                objectName: "sheetClose"
                anchors.right: parent.right
                anchors.rightMargin: -12
                anchors.verticalCenter: parent.verticalCenter
                iconSource: "qrc:/assets/icons/material/filled/close.svg"
                iconColor: Theme.secondaryText
                Accessible.name: "Close"
                onClicked: sheet.close()
            }
        }

        Rectangle {
            id: divider
            objectName: "sheetDivider"
            visible: sheet.showHeader
            y: sheet.showHeader ? header.y + header.height + 4 : header.y - 1
            anchors.horizontalCenter: parent.horizontalCenter
            width: 350
            height: 1
            color: Theme.divider
        }

        // Built while the sheet is shown, so a page that only might open it
        // does not pay for its list.
        BoundLoader {
            id: bodyLoader
            anchors.top: divider.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            active: sheet.visible
            component: sheet.body
        }
    }
}
