// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import Numbrix

// The GST calculator: the price as typed, the five rates as chips, the
// final price and half the tax (CGST/SGST), the shared keypad below. The
// page registers its controller when it is built, so every opening starts
// from 0 at 5 %; closing the page discards it.
ToolPage {
    id: screen

    readonly property GSTController controller: Controllers.get("GSTController")
    readonly property alias listener: listener

    objectName: "gstConverterScreen"
    title: "GST"

    CalculatorKeyboardListener {
        id: listener
        anchors.fill: parent
        onDigitPressed: digit => screen.controller.addNumber(digit)
        onDecimalPressed: screen.controller.addDot()
        onBackspacePressed: screen.controller.backspace()
        onClearPressed: screen.controller.clearAll()

        Item {
            id: column
            width: Math.min(760, parent.width)
            height: parent.height
            anchors.horizontalCenter: parent.horizontalCenter

            Flickable {
                id: resultsRegion
                objectName: "resultsRegion"
                width: parent.width
                height: Math.max(0, divider.y - 8)
                contentHeight: lines.height
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                interactive: contentHeight > height

                Column {
                    id: lines
                    x: 4
                    width: parent.width - 8
                    topPadding: 8
                    spacing: 22

                    GstLine {
                        objectName: "originalPriceLine"
                        width: parent.width
                        label: "Original price"
                        value: screen.controller ? screen.controller.amount : ""
                        valueSize: 20
                    }

                    Item {
                        objectName: "rateLine"
                        width: parent.width
                        height: Math.max(rateLabel.height, chips.height)

                        Text {
                            id: rateLabel
                            anchors.verticalCenter: chips.height > 40 ? undefined : parent.verticalCenter
                            y: chips.height > 40 ? 6 : 0
                            text: "GST"
                            color: Theme.textColor
                            font.family: Theme.fontFamily
                            font.pixelSize: 16
                            font.weight: Font.Medium
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }

                        Flow {
                            id: chips
                            objectName: "rateChips"
                            anchors.left: rateLabel.right
                            anchors.leftMargin: 16
                            anchors.right: parent.right
                            spacing: 8

                            Repeater {
                                model: screen.controller ? screen.controller.rateOptions : []
                                delegate: RateChip {
                                    required property int modelData
                                    rate: modelData
                                    selected: screen.controller.selectedRate === modelData
                                    onClicked: screen.controller.selectGST(modelData)
                                }
                            }
                        }
                    }

                    GstLine {
                        objectName: "finalPriceLine"
                        width: parent.width
                        label: "Final price"
                        value: screen.controller ? screen.controller.totalText : ""
                        valueSize: 26
                    }

                    Text {
                        objectName: "halfGstLine"
                        width: parent.width
                        elide: Text.ElideRight
                        text: "CGST/SGST: " + (screen.controller ? screen.controller.halfGstText : "")
                        color: Theme.secondaryText
                        font.family: Theme.fontFamily
                        font.pixelSize: 15
                        font.bold: true
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
            }

            Rectangle {
                id: divider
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
                onKeyPressed: key => screen.controller.press(key)
                onClearPressed: screen.controller.clearAll()
                onBackspacePressed: screen.controller.backspace()
            }
        }
    }
}
