// SPDX-License-Identifier: MIT
import QtQuick
import Numbrix

// History, expression and result, right-aligned and laid out from the bottom
// so the newest lines stay in view as the history grows.
ListView {
    id: display

    required property var controller
    property int expressionWeight: Font.Medium

    readonly property var history: controller.history
    readonly property string resultText: controller.result === "" ? ""
                                       : controller.resultShown ? controller.result
                                       : "= " + controller.result

    clip: true
    verticalLayoutDirection: ListView.BottomToTop
    boundsBehavior: Flickable.StopAtBounds
    Accessible.role: Accessible.Pane
    Accessible.name: "Display"

    // The list starts at the bottom, so the newest history entry comes first.
    model: history.length
    delegate: Text {
        required property int index
        width: display.width
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.WrapAnywhere
        text: display.history[display.history.length - 1 - index] ?? ""
        color: CalculatorStyle.historyText
        font.family: CalculatorStyle.fontFamily
        font.pixelSize: CalculatorStyle.historySize
    }

    header: Column {
        width: display.width

        Text {
            objectName: "expressionLine"
            width: parent.width
            visible: !display.controller.resultShown
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.WrapAnywhere
            text: display.controller.expression === "" ? "0" : display.controller.expression
            color: CalculatorStyle.text
            font.family: CalculatorStyle.fontFamily
            font.pixelSize: CalculatorStyle.expressionSize
            font.weight: display.expressionWeight
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Text {
            objectName: "resultLine"
            width: parent.width
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.WrapAnywhere
            text: display.resultText
            color: display.controller.resultShown ? CalculatorStyle.accent : CalculatorStyle.text
            font.family: CalculatorStyle.fontFamily
            font.pixelSize: display.controller.resultShown ? CalculatorStyle.finalResultSize
                                                           : CalculatorStyle.previewSize
            font.weight: Font.Medium
            // A screen reader reads the result as it changes.
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            Accessible.description: "Result"
        }
    }
}
