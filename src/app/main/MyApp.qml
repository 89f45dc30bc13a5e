// SPDX-License-Identifier: MIT
import QtQuick
import Numbrix

// The frame: the navigation shell on the app's background, the page stack
// that opens tool pages above it, and the offline notice. The first frame is
// built from Qt Quick's own items alone: the page stack (Qt Quick Controls in
// the Material style, with the app's colours) is built with the frame or,
// when the program starts (pagesAfterFirstFrame), a moment after its first
// frame, on the engine's loader thread, or at once when a page is asked for
// sooner; it then takes the shell as its first page.
// The notice is built when first shown.
FocusScope {
    id: app

    // Set by the program's frame loader before the frame is complete.
    property bool pagesAfterFirstFrame: false
    readonly property alias shell: shell
    // The page stack (AppPageStack), null until it is built.
    readonly property Item pages: pagesLoader.item as Item
    // The offline notice (a Snackbar, built by file name, so not typed
    // here), null until first shown.
    property var snackbar: null
    // Where the notice lies: the band the screen on top keeps free of
    // controls, the shell's or the open page's.
    readonly property rect noticeArea: {
        const stack = AppNavigation.stack
        const page = stack && stack.depth > 1 ? stack.currentItem : null
        return page && page.noticeArea !== undefined ? page.noticeArea : shell.noticeArea
    }

    anchors.fill: parent

    function buildPages(asynchronously) {
        if (pagesLoader.status !== Loader.Null)
            return
        pagesLoader.asynchronous = asynchronously
        pagesLoader.setSource("qrc:/qt/qml/Numbrix/kit/AppPageStack.qml", { initialItem: shell })
    }

    // Called by the frame loader once the first frame is on screen.
    function afterFirstFrame() {
        buildPages(true)
    }

    // A page is asked for before the stack is ready: it is built now. A
    // build under way on the loader thread is given up and started again
    // synchronously; the engine then waits for the compile it began.
    function buildPagesNow() {
        if (pagesLoader.status === Loader.Ready)
            return
        pagesLoader.source = ""
        buildPages(false)
    }

    // The keys sheet (a KeysSheet, built by file name on its first use, so
    // not typed here), null until then.
    property var keysSheet: null

    // Lists the keys of the screen the focus is on; the page stack brings
    // Qt Quick Controls, which the sheet is made of.
    function showKeysSheet() {
        buildPagesNow()
        if (!keysSheet) {
            const component = Qt.createComponent("qrc:/qt/qml/Numbrix/kit/KeysSheet.qml")
            keysSheet = component.createObject(app)
            if (!keysSheet) {
                console.warn("cannot build the keys sheet", component.errorString())
                return
            }
        }
        keysSheet.sections = keyboardNavigation.keysInView()
        keysSheet.open()
    }

    function showNotice(title, message) {
        if (!snackbar) {
            const component = Qt.createComponent("qrc:/qt/qml/Numbrix/kit/Snackbar.qml")
            snackbar = component.createObject(app)
            if (!snackbar) {
                console.warn("cannot build the notice", component.errorString())
                return
            }
            snackbar.area = Qt.binding(() => app.noticeArea)
        }
        snackbar.show(title, message)
    }

    Rectangle {
        objectName: "frameBackground"
        anchors.fill: parent
        color: Theme.background
    }

    // The page stack sizes its pages itself; until then the shell fills the
    // frame.
    CalculatorNavBar {
        id: shell
        width: app.width
        height: app.height
        focus: true
    }

    Loader {
        id: pagesLoader
        anchors.fill: parent
        // The shell had the keyboard focus before it moved into the stack.
        onLoaded: shell.forceActiveFocus()
    }

    // Tab and Shift+Tab, Space and the focus ring, over the whole window.
    // F1 and Ctrl+? open the keys sheet.
    KeyboardNavigation {
        id: keyboardNavigation
        root: app
        onKeysSheetRequested: app.showKeysSheet()
    }

    Connections {
        target: AppNavigation
        function onStackWanted() {
            app.buildPagesNow()
        }
    }

    Connections {
        target: Host
        function onWentOffline() {
            app.showNotice("No Internet", "Please check your connection")
        }
    }

    Component.onCompleted: {
        if (!pagesAfterFirstFrame)
            buildPages(false)
        Host.watchConnectivity()
    }
}
