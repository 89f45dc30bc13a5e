// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Numbrix

// The unit picker: a bottom sheet titled "Select Unit" listing the units of
// `units` (a model with the roles name and symbol) in order, the row's unit
// highlighted. Choosing one reports its index and closes the sheet; any other
// way of closing it changes nothing.
BottomSheet {
    id: picker

    property RecordListModel units: null
    // The symbol of the unit the row has now.
    property string currentSymbol
    // Which row the sheet was opened for; the screen reads it when a unit is
    // chosen.
    property bool forFirstRow: true

    signal unitChosen(int index)

    function openFor(firstRow, symbol) {
        forFirstRow = firstRow
        currentSymbol = symbol
        open()
    }

    // The row's unit in the list, or -1.
    function chosenIndex(): int {
        for (let i = 0; units && i < units.count; ++i) {
            if (units.get(i).symbol === currentSymbol)
                return i
        }
        return -1
    }

    title: "Select Unit"

    body: ListView {
        id: list
        objectName: "unitList"
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: picker.units
        ScrollBar.vertical: ScrollBar {}

        // The list is built as the sheet opens: it starts with the row's
        // unit in view, as near the middle as the list allows.
        property bool placed: false
        function showChosen() {
            if (placed || height <= 0 || count === 0)
                return
            placed = true
            const index = picker.chosenIndex()
            if (index >= 0)
                positionViewAtIndex(index, ListView.Center)
        }
        onHeightChanged: showChosen()
        onCountChanged: showChosen()
        Component.onCompleted: showChosen()

        delegate: AbstractButton {
            id: entry
            required property string name
            required property string symbol
            required property int index
            readonly property bool chosen: symbol === picker.currentSymbol

            objectName: "unit:" + name
            width: ListView.view.width
            focusPolicy: Qt.TabFocus
            leftPadding: 20
            rightPadding: 20
            topPadding: 10
            bottomPadding: 10
            text: name
            Accessible.role: Accessible.Button
            Accessible.name: name
            Accessible.description: symbol
            Accessible.checkable: true
            Accessible.checked: chosen
            Accessible.onPressAction: {
                if (AccessibleActions.allowed(entry))
                    entry.clicked()
            }
            onClicked: {
                picker.unitChosen(index)
                picker.finish()
            }

            background: Rectangle {
                color: Theme.ripple
                opacity: entry.pressed ? 1 : entry.hovered ? 0.5 : 0
                visible: opacity > 0
            }

            // The two texts are the button's own children rather than a
            // contentItem, which may hold no ids; they sit in the padding's
            // box all the same.
            implicitHeight: Math.max(nameText.implicitHeight, symbolText.implicitHeight)
                            + topPadding + bottomPadding

            Text {
                id: nameText
                objectName: "unitName"
                anchors.left: parent.left
                anchors.leftMargin: entry.leftPadding
                anchors.right: symbolText.left
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                text: entry.name
                color: entry.chosen ? Theme.accent : Theme.textColor
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.bold: entry.chosen
            }
            Text {
                id: symbolText
                objectName: "unitSymbol"
                anchors.right: parent.right
                anchors.rightMargin: entry.rightPadding
                anchors.verticalCenter: parent.verticalCenter
                text: entry.symbol
                color: entry.chosen ? Theme.accent : Theme.secondaryText
                font.family: Theme.fontFamily
                font.pixelSize: 12
                font.weight: Font.Medium
            }
        }
    }
}
