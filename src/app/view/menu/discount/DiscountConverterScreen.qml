// SPDX-License-Identifier: MIT
import QtQuick
import Numbrix

// The discount calculator: the price and the discount rows, the final price
// (orange unless it is 0) and the saving, the shared keypad below.
ToolPage {
    id: screen

    required property DiscountController controller

    title: "Discount"

    CalculatorKeyboardListener {
        id: listener
        anchors.fill: parent
        onDigitPressed: digit => screen.controller.addNumber(digit)
        onDecimalPressed: screen.controller.addNumber(".")
        onBackspacePressed: screen.controller.backspace()
        onClearPressed: screen.controller.clearAll()

        Column {
            width: parent.width
            spacing: 20

            ConverterRow {
                objectName: "priceRow"
                width: parent.width
                hasUnitButton: false
                symbol: "Original Price"
                value: screen.controller.price
                active: screen.controller.activeRow === 0
                onActivated: screen.controller.setActiveRow(0)
            }

            ConverterRow {
                objectName: "discountRow"
                width: parent.width
                hasUnitButton: false
                symbol: "Discount (%)"
                value: screen.controller.discount
                active: screen.controller.activeRow === 1
                onActivated: screen.controller.setActiveRow(1)
            }

            Item {
                width: parent.width
                height: finalPrice.height + 8

                Text {
                    objectName: "finalPriceLabel"
                    anchors.left: parent.left
                    anchors.leftMargin: 4
                    anchors.verticalCenter: finalPrice.verticalCenter
                    text: "Final Price"
                    color: Theme.textColor
                    font.family: Theme.fontFamily
                    font.pixelSize: 18
                    font.weight: Font.DemiBold
                    // The value beside it reads "Final Price" with the number.
                    Accessible.ignored: true
                }
                Text {
                    id: finalPrice
                    objectName: "finalPrice"
                    y: 8
                    anchors.right: parent.right
                    anchors.rightMargin: 4
                    width: Math.min(implicitWidth, parent.width * 0.6)
                    horizontalAlignment: Text.AlignRight
                    elide: Text.ElideRight
                    text: screen.controller.finalPriceText
                    color: screen.controller.finalPrice !== 0 ? Theme.accent : Theme.textColor
                    font.family: Theme.fontFamily
                    font.pixelSize: 24
                    font.bold: true
                    Accessible.role: Accessible.StaticText
                    Accessible.name: "Final Price " + text
                }
            }

            Text {
                objectName: "saving"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: "You save: " + screen.controller.savingText
                color: Theme.textColor
                font.family: Theme.fontFamily
                font.pixelSize: 16
                font.weight: Font.Medium
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        Rectangle {
            objectName: "keypadDivider"
            y: keypad.y - 8 - height
            width: parent.width
            height: 1
            color: Theme.divider
        }

        CommonCalculator {
            id: keypad
            objectName: "keypad"
            y: parent.height - height
            width: parent.width
            height: KeypadLayouts.converterHeight(screen.body.height)
            onKeyPressed: key => screen.controller.addNumber(key)
            onClearPressed: screen.controller.clearAll()
            onBackspacePressed: screen.controller.backspace()
        }
    }
}
