// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import Numbrix

// The scientific calculator: display, separator and a 5-column keypad with
// the function keys, the second-function switch and the degree switch.
Item {
    id: view

    readonly property ScientificControllers controller:
        Controllers.get("ScientificControllers")
    readonly property NavBarController navigation:
        Controllers.get("NavBarController")
    // Created with this screen so the standard calculator exists even when
    // it was never shown.
    readonly property CalculatorController standardController:
        Controllers.get("CalculatorController")
    readonly property var keyLabels: [
        "2nd", "deg", "sin", "cos", "tan",
        "xʸ", "lg", "ln", "(", ")",
        "√x", "C", "⌫", "%", "÷",
        "x!", "7", "8", "9", "×",
        "1/x", "4", "5", "6", "-",
        "π", "1", "2", "3", "+",
        "sc", "e", "0", ".", "="
    ]

    Accessible.role: Accessible.Pane
    Accessible.name: "Scientific calculator"

    // What a key shows: the keys whose text follows the controller's state
    // show that text; "√x" and "1/x" only look different from what they
    // send. The controller decides what a key sends (press).
    function shownText(label: string): string {
        switch (label) {
        case "C": return controller.clearLabel
        case "deg": return controller.angleLabel
        case "sin": return controller.sineLabel
        case "cos": return controller.cosineLabel
        case "tan": return controller.tangentLabel
        case "√x": return "√"
        case "1/x": return "¹/ₓ"
        }
        return label
    }

    function press(label: string) {
        if (label === "sc")
            navigation.switchCalculator()
        else
            controller.press(label)
    }

    function textColor(label: string): color {
        if (label === "=")
            return Theme.textOnAccent
        if (label === "deg" || (label === "2nd" && controller.isSecondFunction))
            return Theme.accent
        return CalculatorStyle.isAccentKey(label) ? Theme.accent : Theme.textColor
    }

    function circleColor(label: string): color {
        if (label === "=")
            return Theme.accent
        if ((label === "2nd" && controller.isSecondFunction) || (label === "deg" && controller.isDegree))
            return Theme.accentTint
        return Theme.keyGround
    }

    CalculatorDisplay {
        id: display
        objectName: "display"
        x: CalculatorStyle.margin
        y: CalculatorStyle.margin
        width: parent.width - 2 * CalculatorStyle.margin
        height: Math.max(0, separator.y - y)
        controller: view.controller
        expressionWeight: Font.Bold
    }

    Rectangle {
        id: separator
        x: CalculatorStyle.margin
        y: keypad.y - 10 - height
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
        columnCount: 5
        gap: 10
        ratioThreshold: 80
        buildButton: buildButton
    }

    Component {
        id: buildButton
        CalculatorKey {
            required property string modelData
            objectName: "key:" + modelData
            width: keypad.cellWidth
            height: keypad.cellHeight
            label: modelData
            shownText: view.shownText(modelData)
            iconSource: modelData === "sc" ? "qrc:/assets/images/svg/swap_icon.svg" : ""
            spokenName: modelData === "sc" ? "switch to standard calculator"
                                           : CalculatorStyle.spokenName(shownText)
            textColor: view.textColor(modelData)
            textSize: modelData === "deg" ? 20 : 22
            textWeight: modelData === "deg" ? Font.DemiBold : Font.Medium
            circleColor: view.circleColor(modelData)
            onClicked: view.press(modelData)
        }
    }
}
