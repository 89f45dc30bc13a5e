// SPDX-License-Identifier: MIT
import QtQuick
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
            const snackbar = frame.snackbar
            verify(!snackbar.visible, "start-up shows no notice")

            fakeConnectivity.notify(data.kinds)
            if (data.shown) {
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
                verify(!snackbar.visible)
            }
        }

        function test_frameTheme() {
            const frame = createTemporaryObject(frameComponent, root)
            compare(frame.font.family, "Poppins")
            verify(Qt.colorEqual(frame.background.color, "#F6F7F9"))
            compare(frame.pages.depth, 1)
            compare(frame.pages.currentItem.controller.selectedIndex !== undefined, true)
        }
    }
}
