// SPDX-License-Identifier: MIT
import QtQuick
import Numbrix

// History, expression and result, right-aligned and laid out from the bottom;
// whenever the text grows the view scrolls to its end, so the newest lines
// stay in view. Older history is reached by scrolling up.
Flickable {
    id: display

    required property var controller
    property int expressionWeight: Font.Medium

    readonly property string resultText: controller.result === "" ? ""
                                       : controller.resultShown ? controller.result
                                       : "= " + controller.result

    function showNewest() {
        contentY = Math.max(0, contentHeight - height)
    }

    clip: true
    contentWidth: width
    contentHeight: Math.max(height, lines.height)
    boundsBehavior: Flickable.StopAtBounds
    onContentHeightChanged: showNewest()
    onHeightChanged: showNewest()
    Accessible.role: Accessible.Pane
    Accessible.name: "Display"

    Column {
        id: lines
        width: display.width
        y: display.contentHeight - height

        Repeater {
            objectName: "historyLines"
            model: display.controller.history
            delegate: Text {
                required property string modelData
                width: lines.width
                horizontalAlignment: Text.AlignRight
                wrapMode: Text.WrapAnywhere
                text: modelData
                color: CalculatorStyle.historyText
                font.family: CalculatorStyle.fontFamily
                font.pixelSize: CalculatorStyle.historySize
            }
        }

        Text {
            objectName: "expressionLine"
            width: lines.width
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
            width: lines.width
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
