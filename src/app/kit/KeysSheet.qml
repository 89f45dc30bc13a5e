// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Numbrix

// The keyboard's keys for the screen in view (F1, Ctrl+?): the sections
// KeyboardNavigation.keysInView() gives, each a title and rows of what a
// key does and the keys that do it. The rows come from the tables the key
// handling reads, so the sheet says what the keys do.
BottomSheet {
    id: sheet

    // [{title, rows: [{what, keys}]}]
    property var sections: []

    title: "Keyboard Keys"
    heightShare: 0.7

    body: Flickable {
        id: list
        objectName: "keysList"
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentHeight: column.implicitHeight + 24
        ScrollBar.vertical: ScrollBar {}
        // The arrows and page keys scroll the list; Tab reaches it too.
        focus: true
        activeFocusOnTab: true
        readonly property real step: 40
        function scrollBy(delta) {
            contentY = Math.max(0, Math.min(contentHeight - height, contentY + delta))
        }
        Keys.onUpPressed: scrollBy(-step)
        Keys.onDownPressed: scrollBy(step)
        Keys.onPressed: event => {
            if (event.key === Qt.Key_PageUp)
                scrollBy(-height)
            else if (event.key === Qt.Key_PageDown)
                scrollBy(height)
            else if (event.key === Qt.Key_Home)
                scrollBy(-contentHeight)
            else if (event.key === Qt.Key_End)
                scrollBy(contentHeight)
            else
                return
            event.accepted = true
        }

        Column {
            id: column
            x: 20
            y: 12
            width: list.width - 40
            spacing: 4

            Repeater {
                model: sheet.sections

                Column {
                    id: section
                    required property var modelData
                    width: column.width
                    spacing: 2

                    Text {
                        objectName: "keysSection"
                        topPadding: 10
                        bottomPadding: 4
                        text: section.modelData.title
                        color: Theme.accent
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        font.bold: true
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }

                    Repeater {
                        model: section.modelData.rows

                        Item {
                            id: keyRow
                            required property var modelData
                            width: section.width
                            height: Math.max(what.implicitHeight, keys.implicitHeight) + 12
                            Accessible.role: Accessible.StaticText
                            // A key as a screen reader names it ("multiply",
                            // not "times sign").
                            Accessible.name: CalculatorStyle.spokenName(modelData.what) + ": "
                                             + modelData.keys

                            Text {
                                id: what
                                anchors.left: parent.left
                                anchors.right: keys.left
                                anchors.rightMargin: 12
                                anchors.verticalCenter: parent.verticalCenter
                                text: keyRow.modelData.what
                                wrapMode: Text.Wrap
                                color: Theme.textColor
                                font.family: Theme.fontFamily
                                font.pixelSize: 15
                            }

                            Text {
                                id: keys
                                objectName: "keysOfRow"
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                width: Math.min(implicitWidth, keyRow.width * 0.55)
                                horizontalAlignment: Text.AlignRight
                                wrapMode: Text.Wrap
                                text: keyRow.modelData.keys
                                color: Theme.bodyText
                                font.family: Theme.fontFamily
                                font.pixelSize: 15
                                font.weight: Font.Medium
                            }
                        }
                    }
                }
            }
        }
    }
}
