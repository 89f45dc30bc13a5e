// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import Numbrix

// The screen of a converter whose units differ by factors (area, length,
// mass, volume, speed, time, data): the shared page with the shared keypad.
// The menu's tool table gives each its title, controller and picker height.
// Their bodies are white; the keypad's digits have no ground of their own.
TwoRowConverterPage {
    id: screen

    background: Theme.pageBackground

    keypad: CommonCalculator {
        objectName: "keypad"
        onKeyPressed: key => screen.controller.addNumber(key)
        onClearPressed: screen.controller.clearAll()
        onBackspacePressed: screen.controller.backspace()
    }
}
