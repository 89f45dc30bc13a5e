// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import Numbrix

// A short notice with a title and a message, in black text, shown at the top
// for a few seconds. It never takes the keyboard focus from the shell.
Popup {
    id: snackbar

    property string title
    property string message
    property int displayTime: 3000

    function show(titleText, messageText) {
        title = titleText
        message = messageText
        hideTimer.restart()
        open()
    }

    x: Math.round((parent ? parent.width - width : 0) / 2)
    y: 12
    width: Math.min(parent ? parent.width - 24 : 400, 560)
    padding: 14
    modal: false
    focus: false
    closePolicy: Popup.NoAutoClose

    background: Rectangle {
        radius: 14
        color: Theme.snackbarBackground
    }

    contentItem: Column {
        spacing: 2
        Label {
            objectName: "snackbarTitle"
            width: parent.width
            text: snackbar.title
            color: Theme.textColor
            font.family: Theme.fontFamily
            font.pixelSize: 16
            font.bold: true
            wrapMode: Text.Wrap
        }
        Label {
            objectName: "snackbarMessage"
            width: parent.width
            text: snackbar.message
            color: Theme.textColor
            font.family: Theme.fontFamily
            font.pixelSize: 14
            wrapMode: Text.Wrap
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
