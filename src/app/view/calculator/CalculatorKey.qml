// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import Numbrix

// A key with a ripple when pressed and a text or an icon centred on it: by
// default a circle, or a rounded box filling the cell when cornerRadius is
// set. The key never takes the keyboard focus from the shell; a disabled key
// ignores taps and its accessibility action.
AbstractButton {
    id: key

    // The label the key stands for in the keypad's list.
    property string label
    property string shownText: label
    property color textColor: CalculatorStyle.text
    property int textSize: 24
    property int textWeight: Font.Medium
    property color circleColor: "white"
    property url iconSource: ""
    property int iconSize: 24
    property color iconColor: CalculatorStyle.accent
    // Negative: a circle of the cell's shorter side; otherwise the ground is
    // a box filling the cell (less the inset) with corners of this radius.
    property real cornerRadius: -1
    // Space between the cell's edge and the circle.
    property real inset: 0
    property string spokenName: CalculatorStyle.spokenName(shownText)

    readonly property real diameter: Math.max(0, Math.min(width, height) - 2 * inset)
    readonly property bool round: cornerRadius < 0
    readonly property real groundWidth: round ? diameter : Math.max(0, width - 2 * inset)
    readonly property real groundHeight: round ? diameter : Math.max(0, height - 2 * inset)
    readonly property real groundRadius: round ? diameter / 2
        : Math.min(cornerRadius, groundWidth / 2, groundHeight / 2)

    focusPolicy: Qt.NoFocus
    padding: 0
    text: shownText
    Accessible.role: Accessible.Button
    Accessible.name: spokenName
    // Qt 6.4 does not report a disabled Qt Quick item as such over AT-SPI;
    // the description says it instead.
    Accessible.description: enabled ? "" : "unavailable"
    Accessible.onPressAction: {
        if (key.enabled)
            key.clicked()
    }

    background: Item {
        Rectangle {
            id: circle
            objectName: "keyCircle"
            anchors.centerIn: parent
            width: key.groundWidth
            height: key.groundHeight
            radius: key.groundRadius
            color: key.circleColor
            Behavior on color { ColorAnimation { duration: CalculatorStyle.rippleDuration } }
        }
        // Highlight while held, and a splash that grows from the centre.
        Rectangle {
            anchors.centerIn: parent
            width: key.groundWidth
            height: key.groundHeight
            radius: key.groundRadius
            color: CalculatorStyle.ripple
            opacity: key.pressed ? 1 : 0
            // A hidden item gets no drawing of its own (a round rectangle
            // costs an image per key on the software scene graph).
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: CalculatorStyle.rippleDuration } }
        }
        Rectangle {
            id: splash
            anchors.centerIn: parent
            width: key.pressed ? key.groundWidth : 0
            height: key.groundWidth > 0 ? width * key.groundHeight / key.groundWidth : 0
            radius: Math.min(key.groundRadius, width / 2, height / 2)
            color: CalculatorStyle.ripple
            visible: width > 0
            Behavior on width { NumberAnimation { duration: CalculatorStyle.rippleDuration } }
        }
    }

    contentItem: Item {
        Text {
            objectName: "keyText"
            anchors.centerIn: parent
            visible: key.iconSource.toString() === ""
            text: key.shownText
            color: key.textColor
            font.family: CalculatorStyle.fontFamily
            font.pixelSize: key.textSize
            font.weight: key.textWeight
        }
        // Most keys show text; only those with an icon build one.
        Loader {
            anchors.centerIn: parent
            active: key.iconSource.toString() !== ""
            sourceComponent: TintedIcon {
                objectName: "keyIcon"
                width: key.iconSize
                height: key.iconSize
                sourceSize: Qt.size(key.iconSize, key.iconSize)
                icon: key.iconSource
                color: key.iconColor
            }
        }
    }
}
