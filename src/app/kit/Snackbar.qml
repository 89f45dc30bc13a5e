// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import Numbrix

// A short notice with a title and a message, in black text, shown for a few
// seconds on an opaque card, centred in `area`: a band of the screen below it
// that holds no control (the shell and the pages say where, see
// noticeArea). It never takes the keyboard focus from the shell.
Popup {
    id: snackbar

    property string title
    property string message
    property int displayTime: 3000
    // In the parent's coordinates: the notice is centred across its width,
    // at its top or, when it has a height, centred in it.
    property rect area: Qt.rect(12, 12, parent ? parent.width - 24 : 400, 0)

    function show(titleText, messageText) {
        title = titleText
        message = messageText
        hideTimer.restart()
        open()
    }

    x: Math.round(area.x + (area.width - width) / 2)
    // Centred in the band's height when it has one (a title bar).
    y: Math.round(area.y + Math.max(0, (area.height - height) / 2))
    width: Math.max(0, Math.min(area.width, 560))
    leftPadding: 14
    rightPadding: 14
    topPadding: 8
    bottomPadding: 8
    modal: false
    focus: false
    closePolicy: Popup.NoAutoClose

    background: Rectangle {
        radius: 14
        color: Theme.snackbarBackground
    }

    // Title and message on one line, the message going on to the next when
    // the line is too short for both.
    contentItem: Flow {
        spacing: 10
        Label {
            objectName: "snackbarTitle"
            width: Math.min(implicitWidth, parent.width)
            text: snackbar.title
            color: Theme.textColor
            font.family: Theme.fontFamily
            font.pixelSize: 15
            font.bold: true
            wrapMode: Text.Wrap
        }
        Label {
            objectName: "snackbarMessage"
            width: Math.min(implicitWidth, parent.width)
            height: implicitHeight
            text: snackbar.message
            color: Theme.textColor
            font.family: Theme.fontFamily
            font.pixelSize: 13
            wrapMode: Text.Wrap
            // On the title's baseline when they share the line.
            topPadding: 2
        }
    }

    enter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 200 } }
    exit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 200 } }

    Timer {
        id: hideTimer
        interval: snackbar.displayTime
        onTriggered: snackbar.close()
    }
}
