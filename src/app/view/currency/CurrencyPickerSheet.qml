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

    // The row's currency (its code), shown in view when the list opens.
    property string rowCode

    function openFor(forRow, code) {
        row = forRow
        rowCode = code || ""
        open()
    }

    // The row's currency in the (complete) list, or -1.
    function chosenIndex(): int {
        const list = controller ? controller.pickerList : null
        for (let i = 0; list && i < list.count; ++i) {
            if (list.get(i).code === rowCode)
                return i
        }
        return -1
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
            // A search narrows the list at every key. Rows it drops are kept
            // for reuse instead of destroyed later: an entry waiting to be
            // destroyed was still listed to a screen reader, under its old
            // name, and then vanished under it. A kept entry is hidden and
            // out of the accessibility tree until it shows a currency again.
            reuseItems: true

            // Built as the sheet opens, on the whole list: it starts with the
            // row's currency in view, as near the middle as the list allows;
            // a search then narrows the list from its top.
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
                required property string code
                required property string name
                required property bool shown
                property bool pooled: false

                objectName: "currency:" + code
                ListView.onPooled: pooled = true
                ListView.onReused: pooled = false
                width: ListView.view.width
                focusPolicy: Qt.TabFocus
                leftPadding: 20
                rightPadding: 20
                topPadding: 12
                bottomPadding: 12
                text: name
                Accessible.role: Accessible.Button
                Accessible.name: name + " " + code
                Accessible.description: shown ? "In a row" : ""
                Accessible.ignored: pooled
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

        // A search that matches nothing says so where the list would be.
        Text {
            objectName: "noCurrencyFound"
            visible: list.count === 0
            anchors.top: list.top
            anchors.topMargin: 24
            anchors.horizontalCenter: parent.horizontalCenter
            text: "No currency found"
            color: Theme.secondaryText
            font.family: Theme.fontFamily
            font.pixelSize: 15
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
