// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import Numbrix

// A grid of round keys laid out by a KeyGridLayout (see keypad_layout.h):
// cells row by row from `labels`, a blank label being an empty cell that
// does nothing. Labels in `accentLabels` are orange; a key that
// is not in `enabledLabels` (when that is set) is drawn at 20 % and ignores
// taps and its accessibility action.
Item {
    id: grid

    required property var layout
    required property int columns
    required property var labels
    property var accentLabels: []
    // The labels whose keys can be used now; null: all of them.
    property var enabledLabels: null

    signal keyPressed(string label)

    Repeater {
        model: grid.labels
        delegate: Item {
            id: cell
            required property string modelData
            required property int index
            x: (index % grid.columns) * (grid.layout.cellWidth + grid.layout.gap)
            y: Math.floor(index / grid.columns) * (grid.layout.cellHeight + grid.layout.gap)
            width: grid.layout.cellWidth
            height: grid.layout.cellHeight

            // A blank cell has no key at all.
            Repeater {
                model: cell.modelData.trim() !== "" ? 1 : 0
                delegate: CalculatorKey {
                anchors.fill: parent
                objectName: "key:" + cell.modelData
                label: cell.modelData
                // A grid's letters are hex digits, named as letters (its
                // clear key is "AC", not the calculators' "C").
                spokenName: /^[A-F]$/.test(cell.modelData) ? cell.modelData
                                                           : CalculatorStyle.spokenName(cell.modelData)
                circleColor: "transparent"
                textColor: grid.accentLabels.indexOf(cell.modelData) >= 0 ? Theme.accent
                                                                          : Theme.textColor
                textSize: 22
                textWeight: Font.Medium
                enabled: grid.enabledLabels === null
                         || grid.enabledLabels.indexOf(cell.modelData) >= 0
                opacity: enabled ? 1 : 0.2
                onClicked: grid.keyPressed(cell.modelData)
                }
            }
        }
    }
}
