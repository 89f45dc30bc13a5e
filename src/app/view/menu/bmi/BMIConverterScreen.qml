// SPDX-License-Identifier: MIT
import QtQuick
import Numbrix

// The BMI calculator: the weight and height rows (their labels open the unit
// lists), a keypad with "AC", backspace and "GO", and the result dialog that
// "GO" or Enter opens after computing.
ToolPage {
    id: screen

    required property BMIController controller
    readonly property alias picker: picker
    readonly property alias resultDialog: resultDialog

    function calculate() {
        screen.controller.calculateBMI()
        resultDialog.open()
    }

    // The unit list of the weight row (weight true) or of the height row.
    function openUnitList(weight) {
        picker.weight = weight
        picker.units = weight ? screen.controller.weightUnits : screen.controller.heightUnits
        picker.heightShare = weight ? 0.3 : 0.4
        picker.openFor(weight, weight ? screen.controller.weightUnitSymbol
                                      : screen.controller.heightUnitSymbol)
    }

    title: "BMI"

    CalculatorKeyboardListener {
        id: listener
        anchors.fill: parent
        handlesEnter: true
        enterLabel: "GO"
        onDigitPressed: digit => screen.controller.addNumber(digit)
        onDecimalPressed: screen.controller.addNumber(".")
        onBackspacePressed: screen.controller.backspace()
        onClearPressed: screen.controller.clearAll()
        onEnterPressed: screen.calculate()

        ConverterRow {
            id: weightRow
            objectName: "weightRow"
            width: parent.width
            value: screen.controller.weight
            symbol: "Weight"
            name: screen.controller.weightUnitName
            active: screen.controller.activeRow === 0
            onActivated: screen.controller.setActiveRow(0)
            onUnitButtonClicked: screen.openUnitList(true)
        }

        ConverterRow {
            objectName: "heightRow"
            y: weightRow.height + 40
            width: parent.width
            value: screen.controller.height
            symbol: "Height"
            name: screen.controller.heightUnitName
            active: screen.controller.activeRow === 1
            onActivated: screen.controller.setActiveRow(1)
            onUnitButtonClicked: screen.openUnitList(false)
        }

        Rectangle {
            objectName: "keypadDivider"
            y: keypad.y - 8 - height
            width: parent.width
            height: 1
            color: Theme.divider
        }

        SideColumnKeypad {
            id: keypad
            objectName: "keypad"
            y: parent.height - height
            width: parent.width
            height: KeypadLayouts.converterHeight(screen.body.height)
            layout: BmiLayout.keypad(width, height, Window.width)
            sideKeys: [
                { label: "AC" },
                { label: "⌫", icon: "qrc:/assets/icons/material/outlined/backspace.svg" },
                { label: "GO" }
            ]
            onKeyPressed: key => screen.controller.press(key)
            // "GO" shows the result dialog, a thing of the screen's own.
            onSideKeyPressed: label => {
                if (label === "GO")
                    screen.calculate()
                else
                    screen.controller.press(label)
            }
        }
    }

    UnitPickerSheet {
        id: picker
        property bool weight: true
        owner: screen
        onUnitChosen: index => {
            const symbol = units.get(index).symbol
            if (weight)
                screen.controller.updateWeightUnit(symbol)
            else
                screen.controller.updateHeightUnit(symbol)
        }
    }

    BmiResultDialog {
        id: resultDialog
        owner: screen
        controller: screen.controller
    }
}
