// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Numbrix

// The currency picker: a sheet 0.7 of the window high with the handle, a
// search field that narrows the list through the controller at every
// change, and the list of names and codes, the rows' three currencies in
// orange. Choosing another row's currency is refused (refused() is emitted
// and the sheet stays); any other choice sets the row's currency and closes
// the sheet. Closing it any other way changes nothing.
BottomSheet {
    id: picker

    property CurrencyController controller: null
    // The row the sheet was opened for.
    property int row: 0

    // A choice the controller refused: the currency is another row's.
    signal refused()

    function openFor(forRow) {
        row = forRow
        open()
    }

    function choose(code) {
        if (!controller)
            return
        if (controller.selectCurrency(row, code))
            finish()
        else
            refused()
    }

    objectName: "currencyPicker"
    title: "Select currency"
    showHeader: false
    heightShare: 0.7

    body: Item {
        TextField {
            id: search
            objectName: "currencySearch"
            // Keys typed while the sheet is open go to the search field.
            focus: true
            x: 20
            y: 4
            width: parent.width - 40
            leftPadding: 44
            rightPadding: 12
            topPadding: 12
            bottomPadding: 12
            placeholderText: "Search currency"
            placeholderTextColor: Theme.secondaryText
            color: Theme.textColor
            Material.accent: Theme.accent
            font.family: Theme.fontFamily
            font.pixelSize: 15
            selectByMouse: true
            // The controller holds the search; the field shows it and hands
            // every change back, so the two never disagree.
            text: picker.controller ? picker.controller.searchText : ""
            onTextChanged: {
                if (picker.controller && text !== picker.controller.searchText)
                    picker.controller.filter(text)
            }
            Accessible.role: Accessible.EditableText
            Accessible.name: "Search currency"

            background: Rectangle {
                radius: 10
                color: Theme.pageBackground
                border.width: search.activeFocus ? 2 : 1
                border.color: search.activeFocus ? Theme.accent : Theme.secondaryText
            }

            TintedIcon {
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                width: 22
                height: 22
                sourceSize.width: 22
                sourceSize.height: 22
                icon: "qrc:/assets/icons/material/filled/search.svg"
                color: Theme.secondaryText
            }
        }

        ListView {
            id: list
            objectName: "currencyList"
            anchors.top: search.bottom
            anchors.topMargin: 8
            anchors.bottom: parent.bottom
            width: parent.width
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: picker.controller ? picker.controller.pickerList : null
            ScrollBar.vertical: ScrollBar {}

            delegate: AbstractButton {
                id: entry
                required property string code
                required property string name
                required property bool shown

                objectName: "currency:" + code
                width: ListView.view.width
                focusPolicy: Qt.NoFocus
                leftPadding: 20
                rightPadding: 20
                topPadding: 12
                bottomPadding: 12
                text: name
                Accessible.role: Accessible.Button
                Accessible.name: name + " " + code
                Accessible.description: shown ? "In a row" : ""
                Accessible.onPressAction: {
                    if (AccessibleActions.allowed(entry))
                        entry.clicked()
                }
                onClicked: picker.choose(code)

                background: Rectangle {
                    color: Theme.ripple
                    opacity: entry.pressed ? 1 : entry.hovered ? 0.5 : 0
                    visible: opacity > 0
                }

                // The two texts are the button's own children rather than a
                // contentItem, which may hold no ids; they sit in the
                // padding's box all the same.
                implicitHeight: Math.max(nameText.implicitHeight, codeText.implicitHeight)
                                + topPadding + bottomPadding

                Text {
                    id: nameText
                    objectName: "currencyName"
                    anchors.left: parent.left
                    anchors.leftMargin: entry.leftPadding
                    anchors.right: codeText.left
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    elide: Text.ElideRight
                    text: entry.name
                    color: entry.shown ? Theme.accent : Theme.textColor
                    font.family: Theme.fontFamily
                    font.pixelSize: 15
                }
                Text {
                    id: codeText
                    objectName: "currencyCode"
                    anchors.right: parent.right
                    anchors.rightMargin: entry.rightPadding
                    anchors.verticalCenter: parent.verticalCenter
                    text: entry.code
                    color: entry.shown ? Theme.accent : Theme.textColor
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.weight: Font.Medium
                }
            }
        }
    }
}
