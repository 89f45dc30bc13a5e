// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Numbrix

// The currency converter: three rows (currency button, sign and amount, the
// currency's name), the note "Approximate", and a keypad of its own with
// white round keys. The page registers its controller when it is built, so
// every opening starts from the defaults; closing the page discards it.
ToolPage {
    id: screen

    readonly property CurrencyController controller: Controllers.get("CurrencyController")
    readonly property alias picker: picker
    readonly property alias listener: listener
    readonly property alias selectionError: selectionError

    // The picker for `row` (whose currency is `code`), starting from an empty
    // search and the whole list.
    function openCurrencySheet(row, code) {
        controller.filter("")
        picker.openFor(row, code)
    }

    objectName: "currencyConverterScreen"
    title: "Currency"

    CalculatorKeyboardListener {
        id: listener
        anchors.fill: parent
        onDigitPressed: digit => screen.controller.addNumber(digit)
        onDecimalPressed: screen.controller.addNumber(".")
        onBackspacePressed: screen.controller.backspace()
        onClearPressed: screen.controller.clearAll()

        Item {
            id: column
            width: Math.min(760, parent.width)
            height: parent.height
            anchors.horizontalCenter: parent.horizontalCenter

            Flickable {
                id: rowsRegion
                objectName: "rowsRegion"
                width: parent.width
                height: Math.max(0, divider.y - 8)
                contentHeight: rows.height
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                interactive: contentHeight > height
                // When the rows do not fit (a low window), a scroll bar
                // beside them and a fade at the cut edge say there is more.
                ScrollBar.vertical: ThinScrollBar {
                    objectName: "rowsScrollBar"
                    shown: rowsRegion.interactive
                }

                Column {
                    id: rows
                    width: parent.width - (rowsRegion.interactive ? 14 : 0)
                    spacing: 14

                    Repeater {
                        model: screen.controller ? screen.controller.rows : null

                        delegate: ConverterRow {
                            required property int index
                            // The row's record: code, symbol, name, amount.
                            required property var model

                            objectName: "currencyRow" + index
                            width: rows.width
                            unitButtonWidth: 100
                            unitWeight: Font.Bold
                            unitButtonDescription: "Choose currency"
                            // The code on the button, the sign before the amount.
                            symbol: model.code
                            valuePrefix: model.symbol
                            value: model.amount
                            name: model.name
                            active: screen.controller.activeRow === index
                            onActivated: screen.controller.setActiveRow(index)
                            onUnitButtonClicked: screen.openCurrencySheet(index, model.code)
                        }
                    }

                    Text {
                        objectName: "approximateNote"
                        anchors.right: parent.right
                        anchors.rightMargin: 4
                        text: "Approximate"
                        color: Theme.secondaryText
                        font.family: Theme.fontFamily
                        font.pixelSize: 12
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
            }

            // Fades the rows out towards an edge with more rows beyond it.
            Rectangle {
                objectName: "rowsFadeBottom"
                visible: rowsRegion.contentY + rowsRegion.height < rowsRegion.contentHeight - 1
                y: rowsRegion.height - height
                width: rowsRegion.width - 14
                height: 28
                gradient: Gradient {
                    GradientStop { position: 0; color: "transparent" }
                    GradientStop { position: 1; color: screen.background }
                }
            }
            Rectangle {
                objectName: "rowsFadeTop"
                visible: rowsRegion.contentY > 1
                width: rowsRegion.width - 14
                height: 28
                gradient: Gradient {
                    GradientStop { position: 0; color: screen.background }
                    GradientStop { position: 1; color: "transparent" }
                }
            }

            Rectangle {
                id: divider
                objectName: "keypadDivider"
                y: keypad.y - height
                width: parent.width
                height: 1
                color: Theme.divider
            }

            SideColumnKeypad {
                id: keypad
                objectName: "keypad"
                y: parent.height - height
                width: parent.width
                height: CurrencyLayout.keypadHeight(screen.body.height)
                layout: CurrencyLayout.keypad(width, height)
                keyGround: Theme.keyGround
                sideKeys: [{ label: "AC" }, { label: "⌫" }]
                onKeyPressed: key => screen.controller.press(key)
                onSideKeyPressed: label => screen.controller.press(label)
            }
        }
    }

    CurrencyPickerSheet {
        id: picker
        owner: screen
        controller: screen.controller
        onRefused: selectionError.show("Selection Error",
                                       "This currency is already selected in another row.")
    }

    Snackbar {
        id: selectionError
        objectName: "selectionError"
        parent: screen
        area: screen.noticeArea
    }
}
