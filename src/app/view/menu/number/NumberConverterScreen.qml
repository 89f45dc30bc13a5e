// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import Numbrix

// The number-system converter: the converter page with 20 round keys, the
// hexadecimal letters among them. Keys that are no digit of the active row's
// base are dimmed and cannot be tapped; the keyboard types any of "A" to "F".
TwoRowConverterPage {
    id: screen

    // Its keypad and the keys the active row's base allows.
    readonly property NumberController numberSystem: Controllers.get("NumberController")

    title: "Number System"
    pickerShare: 0.4
    keypadHeight: NumberLayout.keypadHeight(body.height)
    handlesLetters: true
    onLetterTyped: letter => {
        if ("ABCDEF".indexOf(letter) >= 0)
            screen.controller.addNumber(letter)
    }

    keypad: KeyGrid {
        objectName: "keypad"
        columns: 4
        layout: NumberLayout.keypad(width, height)
        labels: screen.numberSystem.keypadLabels
        accentLabels: ["AC", "⌫"]
        enabledLabels: screen.numberSystem.enabledKeys
        onKeyPressed: label => screen.controller.press(label)
    }
}
