// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import Numbrix

// The standard calculator: display, separator and a 4-column keypad.
Item {
    id: view

    readonly property CalculatorController controller:
        Controllers.get("CalculatorController")
    readonly property NavBarController navigation:
        Controllers.get("NavBarController")
    readonly property var keyLabels: [
        "C", "⌫", "%", "÷",
        "7", "8", "9", "×",
        "4", "5", "6", "-",
        "1", "2", "3", "+",
        "sc", "0", ".", "="
    ]

    Accessible.role: Accessible.Pane
    Accessible.name: "Calculator"

    // What a key shows; the controller decides what it sends (press).
    function shownText(label: string): string {
        return label === "C" ? controller.clearLabel : label
    }

    function press(label: string) {
        if (label === "sc")
            navigation.switchCalculator()
        else
            controller.press(label)
    }

    CalculatorDisplay {
        id: display
        objectName: "display"
        x: CalculatorStyle.margin
        y: CalculatorStyle.margin
        width: parent.width - 2 * CalculatorStyle.margin
        height: Math.max(0, separator.y - y)
        controller: view.controller
        expressionWeight: Font.Medium
    }

    Rectangle {
        id: separator
        x: CalculatorStyle.margin
        y: keypad.y - height
        width: display.width
        height: 1
        color: Theme.separator
    }

    CalculatorKeypad {
        id: keypad
        objectName: "keypad"
        x: CalculatorStyle.margin
        y: parent.height - CalculatorStyle.margin - height
        width: display.width
        labels: view.keyLabels
        columnCount: 4
        gap: 4
        ratioThreshold: 90
        buildButton: buildButton
    }

    Component {
        id: buildButton
        CalculatorKey {
            required property string modelData
            objectName: "key:" + modelData
            width: keypad.cellWidth
            height: keypad.cellHeight
            inset: 10
            label: modelData
            shownText: view.shownText(modelData)
            iconSource: modelData === "sc" ? "qrc:/assets/images/svg/swap_icon.svg" : ""
            spokenName: modelData === "sc" ? "switch to scientific calculator"
                                           : CalculatorStyle.spokenName(shownText)
            textColor: modelData === "=" ? Theme.textOnAccent
                     : CalculatorStyle.isAccentKey(modelData) ? Theme.accent : Theme.textColor
            textSize: modelData === "=" ? 25 : 24
            circleColor: modelData === "=" ? Theme.accent : Theme.keyGround
            onClicked: view.press(modelData)
        }
    }
}
