// SPDX-License-Identifier: MIT
import QtQuick
import Numbrix

// One line of a history entry: its expression, or "= " and its value. The
// lines in sight are stops of the keyboard's Tab walk (the display's view
// walks only those, so a long history costs no more Tab presses than the
// lines on screen); Space or Enter on one takes it back as a click does.
// Enter is the line's here, not "=": the line is what the user chose.
// A screen reader reads the entry as one item; a line is its own item only
// while it has the focus, so that the reader says what Space would take.
Text {
    id: line

    // The display the line is shown in, to know whether it is in sight.
    required property Flickable view
    required property string spokenText
    // The line's place in the view's content.
    readonly property real contentTop: parent ? parent.y + y : 0
    readonly property bool inSight: view !== null && contentTop + height > view.contentY
                                    && contentTop < view.contentY + view.height
    readonly property real focusRingRadius: 4

    signal activated

    // Hugging its text at the right, so that the focus ring goes round the
    // text, not the display's width.
    width: Math.min(parent ? parent.width : 0, implicitWidth)
    x: parent ? parent.width - width : 0
    // Room for the ring only while it is shown, so that otherwise the text
    // stays aligned with the expression and result lines.
    leftPadding: activeFocus ? 4 : 0
    rightPadding: activeFocus ? 4 : 0
    horizontalAlignment: Text.AlignRight
    wrapMode: Text.WrapAnywhere
    color: Theme.secondaryText
    font.family: Theme.fontFamily
    font.pixelSize: CalculatorStyle.historySize
    activeFocusOnTab: inSight

    Keys.onPressed: event => {
        const plain = (event.modifiers & ~Qt.KeypadModifier) === Qt.NoModifier
        if (plain && !event.isAutoRepeat && (event.key === Qt.Key_Space
                || event.key === Qt.Key_Return || event.key === Qt.Key_Enter)) {
            event.accepted = true
            line.activated()
        }
    }

    Accessible.role: Accessible.Button
    Accessible.name: spokenText
    Accessible.ignored: !activeFocus
    Accessible.onPressAction: line.activated()
}
