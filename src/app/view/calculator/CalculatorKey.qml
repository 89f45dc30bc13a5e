// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import Numbrix

// A round key: a circle with a ripple when pressed, a text or an icon centred
// on it. The key never takes the keyboard focus from the shell.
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
    // Space between the cell's edge and the circle.
    property real inset: 0
    property string spokenName: CalculatorStyle.spokenName(shownText)

    readonly property real diameter: Math.max(0, Math.min(width, height) - 2 * inset)

    focusPolicy: Qt.NoFocus
    padding: 0
    text: shownText
    Accessible.role: Accessible.Button
    Accessible.name: spokenName

    background: Item {
        Rectangle {
            id: circle
            objectName: "keyCircle"
            anchors.centerIn: parent
            width: key.diameter
            height: width
            radius: width / 2
            color: key.circleColor
            Behavior on color { ColorAnimation { duration: CalculatorStyle.rippleDuration } }
        }
        // Highlight while held, and a splash that grows from the centre.
        Rectangle {
            anchors.centerIn: parent
            width: key.diameter
            height: width
            radius: width / 2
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
            width: key.pressed ? key.diameter : 0
            height: width
            radius: width / 2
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
                width: 24
                height: 24
                sourceSize: Qt.size(24, 24)
                icon: key.iconSource
                color: CalculatorStyle.accent
            }
        }
    }
}
