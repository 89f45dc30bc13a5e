// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import Numbrix

// A key with a ripple when pressed and a text or an icon centred on it: by
// default a circle, or a rounded box filling the cell when cornerRadius is
// set. Built from Qt Quick's own items (the calculator's keys are in the
// first frame, which loads no Qt Quick Controls): pressed while held inside,
// clicked when released inside. The key never takes the keyboard focus from
// the shell; a screen reader presses it through its accessibility action,
// which a hidden or disabled key ignores (AccessibleActions.allowed).
Item {
    id: key

    signal clicked()

    // The label the key stands for in the keypad's list.
    property string label
    property string shownText: label
    property color textColor: Theme.textColor
    property int textSize: 24
    property int textWeight: Font.Medium
    property color circleColor: Theme.keyGround
    property url iconSource: ""
    property int iconSize: 24
    property color iconColor: Theme.accent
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
    // What the key shows, as a button's text.
    readonly property alias text: key.shownText
    readonly property alias pressed: pointer.containsPress

    Accessible.role: Accessible.Button
    Accessible.name: spokenName
    // Qt 6.4 does not report a disabled Qt Quick item as such over AT-SPI;
    // the description says it instead.
    Accessible.description: enabled ? "" : "unavailable"
    Accessible.onPressAction: {
        if (AccessibleActions.allowed(key))
            key.clicked()
    }

    // Parts only some keys need, each built from its file when first
    // needed, so a key of the common kind is four items: the press area, the
    // ground, the text and, after its first press, the ripple.
    property Item builtRipple: null
    property Item builtIcon: null
    property Item builtBox: null

    function build(file) {
        const component = Qt.createComponent(file)
        const part = component.createObject(key, { key: key })
        if (!part)
            console.warn("cannot build", file, component.errorString())
        return part
    }

    function showIcon() {
        const wanted = String(iconSource) !== ""
        if (wanted && !builtIcon) {
            builtIcon = build("KeyIcon.qml")
        } else if (!wanted && builtIcon) {
            builtIcon.destroy()
            builtIcon = null
        }
    }

    // The press ripple is built on the key's first press and then kept: a
    // round rectangle costs an image of its own on the software scene graph,
    // even while hidden.
    onPressedChanged: {
        if (pressed && !builtRipple)
            builtRipple = build("KeyRipple.qml")
    }

    function showBox() {
        if (!round && !builtBox) {
            builtBox = build("KeyBox.qml")
        } else if (round && builtBox) {
            builtBox.destroy()
            builtBox = null
        }
    }

    onIconSourceChanged: showIcon()
    onRoundChanged: showBox()
    Component.onCompleted: {
        showBox()
        showIcon()
    }

    MouseArea {
        id: pointer
        anchors.fill: parent
        onClicked: key.clicked()
    }

    // A round ground is a Disc, which shares its image with every key of its
    // colour and size; a box (KeyBox) is a rounded Rectangle.
    Disc {
        objectName: "keyCircle"
        anchors.centerIn: parent
        width: key.groundWidth
        height: key.groundHeight
        color: key.round ? key.circleColor : "transparent"
    }

    // Above the ground and the ripple.
    Text {
        objectName: "keyText"
        z: 1
        anchors.centerIn: parent
        visible: String(key.iconSource) === ""
        text: key.shownText
        color: key.textColor
        font.family: Theme.fontFamily
        font.pixelSize: key.textSize
        font.weight: key.textWeight
    }
}
