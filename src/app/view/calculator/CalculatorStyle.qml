// SPDX-License-Identifier: MIT
pragma Singleton
import QtQuick

// What both calculator screens share besides the theme's colours: display
// sizes, the grid's cell ratio, which keys are drawn in the accent colour and
// the names a screen reader says for the keys.
QtObject {
    readonly property int margin: 15
    readonly property int historySize: 18
    readonly property int expressionSize: 35
    readonly property int finalResultSize: 30
    readonly property int previewSize: 22
    readonly property int rippleDuration: 200

    readonly property var accentLabels: ["C", "⌫", "%", "÷", "×", "+", "-"]

    function isAccentKey(label) {
        return accentLabels.indexOf(label) >= 0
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
