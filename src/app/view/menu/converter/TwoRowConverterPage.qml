// SPDX-License-Identifier: MIT
import QtQuick
import Numbrix

// The page every unit converter shares: two converter rows, 40 apart, the
// keypad at the bottom under a divider, the unit picker, and the keyboard
// listener around the body. The screen gives the keypad (its signals call
// the controller) and its height; the keyboard is wired here.
ToolPage {
    id: screen

    required property TwoRowConverter controller
    // The picker's height as a share of the window's.
    property real pickerShare: 0.7
    property Component keypad: null
    property real keypadHeight: KeypadLayouts.converterHeight(body.height)
    // Letters typed on the keyboard reach letterTyped (number systems).
    property alias handlesLetters: listener.handlesLetters
    readonly property alias listener: listener
    readonly property alias picker: picker

    signal letterTyped(string letter)

    CalculatorKeyboardListener {
        id: listener
        anchors.fill: parent
        onDigitPressed: digit => screen.controller.addNumber(digit)
        onDecimalPressed: screen.controller.addNumber(".")
        onBackspacePressed: screen.controller.backspace()
        onClearPressed: screen.controller.clearAll()
        onLetterPressed: letter => screen.letterTyped(letter)

        ConverterRow {
            id: firstRow
            objectName: "firstRow"
            width: parent.width
            value: screen.controller.firstRowText
            symbol: screen.controller.fromUnitSymbol || "Unit"
            name: screen.controller.fromUnitName
            active: screen.controller.activeRow === 0
            onActivated: screen.controller.setActiveRow(0)
            onUnitButtonClicked: picker.openFor(true, screen.controller.fromUnitSymbol)
        }

        ConverterRow {
            id: secondRow
            objectName: "secondRow"
            y: firstRow.height + 40
            width: parent.width
            value: screen.controller.secondRowText
            symbol: screen.controller.toUnitSymbol || "Unit"
            name: screen.controller.toUnitName
            active: screen.controller.activeRow === 1
            onActivated: screen.controller.setActiveRow(1)
            onUnitButtonClicked: picker.openFor(false, screen.controller.toUnitSymbol)
        }

        Rectangle {
            objectName: "keypadDivider"
            y: keypadLoader.y - 8 - height
            width: parent.width
            height: 1
            color: Theme.divider
        }

        BoundLoader {
            id: keypadLoader
            objectName: "keypadArea"
            y: parent.height - height
            width: parent.width
            height: screen.keypadHeight
            component: screen.keypad
        }
    }

    UnitPickerSheet {
        id: picker
        owner: screen
        heightShare: screen.pickerShare
        units: screen.controller.units
        onUnitChosen: index => {
            if (forFirstRow)
                screen.controller.setFromUnit(index)
            else
                screen.controller.setToUnit(index)
        }
    }
}
