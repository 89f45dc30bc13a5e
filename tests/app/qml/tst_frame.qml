// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import Numbrix

Item {
    id: root
    width: 560
    height: 760

    Component {
        id: frameComponent
        MyApp {}
    }

    Component {
        id: materialProbe
        Button {}
    }

    Component {
        id: probePage
        Item {}
    }

    TestCase {
        name: "Frame"
        when: windowShown

        function test_connectivityNotification_data() {
            return [
                { tag: "offline", kinds: ["none"], shown: true },
                { tag: "offline among others", kinds: ["ethernet", "none"], shown: true },
                { tag: "wifi", kinds: ["wifi"], shown: false },
                { tag: "mobile and ethernet", kinds: ["mobile", "ethernet"], shown: false },
                { tag: "empty list", kinds: [], shown: false }
            ]
        }

        function test_connectivityNotification(data) {
            const frame = createTemporaryObject(frameComponent, root)
            verify(frame)
            verify(!frame.snackbar || !frame.snackbar.visible, "start-up shows no notice")

            fakeConnectivity.notify(data.kinds)
            if (data.shown) {
                tryVerify(() => frame.snackbar !== null)
                const snackbar = frame.snackbar
                tryCompare(snackbar, "opened", true)
                compare(snackbar.title, "No Internet")
                compare(snackbar.message, "Please check your connection")
                const title = snackbar.contentItem.children[0]
                const message = snackbar.contentItem.children[1]
                compare(title.text, "No Internet")
                compare(message.text, "Please check your connection")
                compare(Qt.colorEqual(title.color, "black") && Qt.colorEqual(message.color, "black"),
                        true, "black text")
                verify(!snackbar.activeFocus, "the notice leaves the keyboard focus alone")
            } else {
                wait(100)
                verify(!frame.snackbar || !frame.snackbar.visible)
            }
        }

        function test_frameTheme() {
            const frame = createTemporaryObject(frameComponent, root)
            compare(frame.pages.font.family, "Poppins")
            verify(Qt.colorEqual(findChild(frame, "frameBackground").color, Theme.background))
            compare(frame.pages.depth, 1)
            compare(frame.pages.currentItem, frame.shell)
            compare(frame.shell.controller.selectedIndex !== undefined, true)
        }

        // The controls inside the page stack take the theme's colours.
        function test_controlsTakeTheThemesColours() {
            const frame = createTemporaryObject(frameComponent, root)
            const control = createTemporaryObject(materialProbe, frame.pages)
            verify(control)
            verify(Qt.colorEqual(control.Material.accent, Theme.accent), "accent")
            verify(Qt.colorEqual(control.Material.primary, Theme.accent), "primary")
            verify(Qt.colorEqual(control.Material.background, Theme.background), "background")
            verify(Qt.colorEqual(control.Material.foreground, Theme.textColor), "foreground")
            compare(control.Material.theme, Material.Light)
        }

        // Started by the program (pagesAfterFirstFrame), the first frame is
        // only the shell; afterFirstFrame() builds the stack, which takes the
        // shell as its first page and keeps the keyboard focus on it.
        function test_pagesAfterTheFirstFrame() {
            const frame = createTemporaryObject(frameComponent, root, { pagesAfterFirstFrame: true })
            verify(frame)
            compare(frame.pages, null)
            verify(frame.shell.visible)
            frame.shell.forceActiveFocus()
            frame.afterFirstFrame()
            tryVerify(() => frame.pages !== null)
            compare(frame.pages.depth, 1)
            compare(frame.pages.currentItem, frame.shell)
            verify(frame.shell.activeFocus)
            compare(AppNavigation.stack, frame.pages)
        }

        // A page asked for before the stack is built (a tap in the first
        // moments after start-up) or while it is being built still opens:
        // the stack is built at once for it.
        function test_pageAskedForBeforeTheStackIsReady_data() {
            return [
                { tag: "not started", started: false },
                { tag: "under way", started: true }
            ]
        }

        function test_pageAskedForBeforeTheStackIsReady(data) {
            const frame = createTemporaryObject(frameComponent, root, { pagesAfterFirstFrame: true })
            verify(frame)
            if (data.started)
                frame.afterFirstFrame()
            compare(frame.pages, null)
            const page = AppNavigation.push(probePage, "ProbePage")
            verify(page, "the page opened")
            verify(frame.pages !== null)
            compare(frame.pages.depth, 2)
            compare(frame.pages.currentItem, page)
            AppNavigation.pop()
            tryCompare(frame.pages, "depth", 1)
            compare(frame.pages.currentItem, frame.shell)
        }
    }
}
