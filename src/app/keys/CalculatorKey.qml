// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import Numbrix

// A key with a ripple when pressed and a text or an icon centred on it: by
// default a circle, or a rounded box filling the cell when cornerRadius is
// set. KeyButton takes the presses (pressed while held inside, clicked when
// released inside) and paints the round ground; a tap never takes the
// keyboard focus from the shell (Tab does reach the key). A screen reader
// presses it through its accessibility action, which a hidden or disabled key ignores
// (AccessibleActions.allowed).
KeyButton {
    id: key

    // The label the key stands for in the keypad's list.
    property string label
    property string shownText: label
    property color textColor: Theme.textColor
    property int textSize: 24
    property int textWeight: Font.Medium
    property url iconSource: ""
    property int iconSize: 24
    property color iconColor: Theme.accent
    property string spokenName: CalculatorStyle.spokenName(shownText)

    // What the key shows, as a button's text.
    readonly property alias text: key.shownText

    circleColor: Theme.keyGround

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
    // needed, so a key of the common kind is two items, the key and its
    // text, and after its first press the ripple.
    property Item builtRipple: null
    property Item builtIcon: null
    property Item builtBox: null

    function build(file: string): Item {
        const component = Qt.createComponent(file)
        const part = component.createObject(key, { key: key }) as Item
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
