// SPDX-License-Identifier: MIT
import QtQuick
import Numbrix

// A grid of round keys laid out by a KeyGridLayout (see keypad_layout.h):
// cells row by row from `labels`, a blank label being an empty cell that
// does nothing. Labels in `accentLabels` are orange; a key that
// `isKeyEnabled` refuses is drawn at 20 % and ignores taps.
Item {
    id: grid

    required property var layout
    required property int columns
    required property var labels
    property var accentLabels: []
    property var isKeyEnabled: label => true

    signal keyPressed(string label)

    Repeater {
        model: grid.labels
        delegate: Loader {
            id: cell
            required property string modelData
            required property int index
            x: (index % grid.columns) * (grid.layout.cellWidth + grid.layout.gap)
            y: Math.floor(index / grid.columns) * (grid.layout.cellHeight + grid.layout.gap)
            width: grid.layout.cellWidth
            height: grid.layout.cellHeight
            active: modelData.trim() !== ""
            sourceComponent: CalculatorKey {
                objectName: "key:" + cell.modelData
                label: cell.modelData
                circleColor: "transparent"
                textColor: grid.accentLabels.indexOf(cell.modelData) >= 0 ? Theme.accent
                                                                          : Theme.textColor
                textSize: 22
                textWeight: Font.Medium
                enabled: grid.isKeyEnabled(cell.modelData)
                opacity: enabled ? 1 : 0.2
                onClicked: grid.keyPressed(cell.modelData)
            }
        }
    }
}
