// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Numbrix

// A legal page: `address` shown in a web view under a title bar without a
// title. "Initializing WebView..." until the web view is there; while a
// page is loading, an opaque overlay with a small progress indicator covers
// the body. Where no web page can be shown in the window, the page says so
// and offers the browser instead. The web view is asked for as the page
// starts to slide in.
ToolPage {
    id: page

    property string address
    // What a screen reader calls the page (the bar shows no title).
    property string name

    objectName: "legalWebPage"
    bodyMargin: 0
    Accessible.name: name

    LegalPageSession {
        id: session
        objectName: "legalPageSession"
        address: page.address
        viewContainer: webViewArea
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    Text {
        objectName: "initializingText"
        anchors.centerIn: parent
        visible: !session.initialized && !session.offersBrowser
        text: "Initializing WebView..."
        color: Theme.textColor
        font.family: Theme.fontFamily
        font.pixelSize: 14
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Item {
        id: webViewArea
        objectName: "webViewArea"
        anchors.fill: parent
        visible: session.initialized
    }

    LegalPageFallback {
        anchors.fill: parent
        visible: session.offersBrowser
        focus: true
        address: page.address
        // Keys reach the button once it is there, also when the page had the
        // focus before.
        onVisibleChanged: {
            if (visible && page.activeFocus)
                forceActiveFocus()
        }
    }

    Rectangle {
        objectName: "loadingOverlay"
        anchors.fill: parent
        visible: session.loading
        color: Theme.background
        // Read out as a busy progress bar.
        Accessible.role: Accessible.ProgressBar
        Accessible.name: "Loading"

        BusyIndicator {
            anchors.centerIn: parent
            width: 36
            height: 36
            running: parent.visible
            Material.accent: Theme.accent
            Accessible.ignored: true
        }
    }

    StackView.onActivating: session.start()
    StackView.onDeactivating: session.close()
}
