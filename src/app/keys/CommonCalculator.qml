// SPDX-License-Identifier: MIT
import QtQuick
import Numbrix

// The shared numeric keypad: digits and the point in a 3 by 4 grid, "AC"
// and backspace in a side column. It fills the box its screen gives it and
// knows no controller: the screen handles its three signals.
SideColumnKeypad {
    id: keypad

    signal clearPressed()
    signal backspacePressed()

    layout: KeypadLayouts.common(width, height, Window.width)
    sideKeys: [
        { label: "AC" },
        { label: "⌫", icon: "qrc:/assets/icons/material/outlined/backspace.svg" }
    ]

    onSideKeyPressed: label => {
        if (label === "AC")
            keypad.clearPressed()
        else
            keypad.backspacePressed()
    }
}
