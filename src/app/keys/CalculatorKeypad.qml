// SPDX-License-Identifier: MIT
import QtQuick
import Numbrix

// The grid of keys: as tall as its rows need, each cell's shape following
// the available width (see CalculatorStyle.cellRatio).
Grid {
    id: keypad

    required property var labels
    required property int columnCount
    required property real gap
    required property real ratioThreshold
    // One key per label: gets modelData (the label) and sizes itself to
    // cellWidth by cellHeight.
    required property Component buildButton

    readonly property int rowCount: Math.ceil(labels.length / columnCount)
    readonly property real cellRatio: CalculatorStyle.cellRatio(width, columnCount, ratioThreshold)
    readonly property real cellWidth: Math.max(0, (width - (columnCount - 1) * gap) / columnCount)
    readonly property real cellHeight: cellWidth / cellRatio

    columns: columnCount
    rowSpacing: gap
    columnSpacing: gap
    height: rowCount * cellHeight + Math.max(0, rowCount - 1) * gap

    Repeater {
        model: keypad.labels
        delegate: keypad.buildButton
    }
}
