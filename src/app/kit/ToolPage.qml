// SPDX-License-Identifier: MIT
import QtQuick
import Numbrix

// A page pushed above the shell: the title bar with the back control, and
// the body inside a margin of 15, on the app's background unless the page
// asks for another (the linear converters' bodies are white). Open one with
// AppNavigation.push(component, name, properties).
// The page is a focus scope: when the page stack gives it the focus, the
// body's focused item (a keyboard listener) gets it.
FocusScope {
    id: page

    property string title
    // The body's children; they fill `body` (its size is the body's).
    default property alias content: body.data
    readonly property alias body: body
    property real bodyMargin: Theme.pageMargin
    // The body's ground; the title bar keeps the app's background.
    property color background: Theme.background
    // Where a passing notice may lie: on the title bar, clear of the back
    // control, centred like the title (it hides the title while shown).
    readonly property rect noticeArea: Qt.rect(bar.titleInset - 4, 0,
                                               width - 2 * (bar.titleInset - 4), bar.height)

    Accessible.role: Accessible.Pane
    Accessible.name: title

    Rectangle {
        anchors.fill: parent
        color: page.background
    }

    AppBar {
        id: bar
        width: parent.width
        title: page.title
    }

    Item {
        id: body
        objectName: "toolPageBody"
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: page.bodyMargin
    }
}
