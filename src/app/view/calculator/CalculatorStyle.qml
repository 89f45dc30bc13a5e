// SPDX-License-Identifier: MIT
pragma Singleton
import QtQuick

// What both calculator screens share: key colours, display sizes, the grid's
// cell ratio and the names a screen reader says for the keys. A singleton of
// the module cannot import the module itself, so the theme values it
// needs (the same as the theme's) are its own.
QtObject {
    readonly property color accent: "#FF9800"
    readonly property color text: "black"
    readonly property string fontFamily: "Poppins"
    readonly property color historyText: "#9E9E9E"
    readonly property color ripple: Qt.rgba(0.62, 0.62, 0.62, 0.10)
    readonly property color tint: Qt.rgba(1.0, 0.596, 0.0, 0.20)
    readonly property color separator: Qt.rgba(0, 0, 0, 0.10)
    readonly property int margin: 15
    readonly property int historySize: 18
    readonly property int expressionSize: 35
    readonly property int finalResultSize: 30
    readonly property int previewSize: 22
    readonly property int rippleDuration: 200

    readonly property var orangeLabels: ["C", "⌫", "%", "÷", "×", "+", "-"]

    function getTextColor(label) {
        return orangeLabels.indexOf(label) >= 0 ? accent : text
    }

    // Width-to-height ratio of a keypad cell: wide cells get flatter so the
    // keypad leaves room for the display; narrow ones keep a fixed shape.
    function cellRatio(availableWidth, columns, threshold) {
        const q = availableWidth / columns
        return q > threshold ? q / threshold : 1.1
    }

    readonly property var spokenNames: ({
        "0": "zero", "1": "one", "2": "two", "3": "three", "4": "four",
        "5": "five", "6": "six", "7": "seven", "8": "eight", "9": "nine",
        ".": "point", "+": "plus", "-": "minus", "×": "multiply", "÷": "divide",
        "%": "percent", "=": "equals", "⌫": "backspace", "C": "clear", "AC": "all clear",
        "2nd": "second function", "deg": "degrees", "rad": "radians",
        "sin": "sine", "cos": "cosine", "tan": "tangent",
        "sin⁻¹": "inverse sine", "cos⁻¹": "inverse cosine", "tan⁻¹": "inverse tangent",
        "xʸ": "power", "lg": "common logarithm", "ln": "natural logarithm",
        "(": "open parenthesis", ")": "close parenthesis", "√": "square root",
        "x!": "factorial", "¹/ₓ": "reciprocal", "π": "pi", "e": "e",
        "+/-": "change sign"
    })

    function spokenName(shownText) {
        const name = spokenNames[shownText]
        return name === undefined ? shownText : name
    }
}
