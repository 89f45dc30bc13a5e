// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import Numbrix

// The temperature converter: the converter page with a keypad of its own,
// four columns of round keys with "AC", backspace and the sign key in orange.
TwoRowConverterPage {
    id: screen

    title: "Temperature"
    pickerShare: 0.4

    keypad: KeyGrid {
        objectName: "keypad"
        columns: 4
        layout: TempLayout.keypad(width, height)
        labels: ["7", "8", "9", "AC",
                 "4", "5", "6", "⌫",
                 "1", "2", "3", "+/-",
                 " ", "0", "."]
        accentLabels: ["AC", "⌫", "+/-"]
        // The sign key is the temperature converter's own (TempController).
        onKeyPressed: label => screen.controller.press(label)
    }
}
