// SPDX-License-Identifier: MIT
// Loads every QML module the program imports. The build cannot tell when a
// runtime package (qml6-module-*) is missing; this file then fails to load
// and the test fails. QtWebView (qml6-module-qtwebview, qt6-webview-plugins)
// is imported by tests/host/web_view_test instead: importing it starts the
// web engine, which wants the host's start-up.
import QtQuick
import QtQuick.Window
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.impl
import QtQuick.Templates as T
import QtTest
import Numbrix

Item {
    TestCase {
        name: "QmlModules"

        function test_modulesAndTheirTypesResolve() {
            const source = "import QtQuick; import QtQuick.Controls; import QtQuick.Controls.impl; " +
                           "Item { Label { text: 'x' } IconImage {} }"
            const item = Qt.createQmlObject(source, parent, "modules")
            verify(item)
            compare(item.children.length, 2)
            item.destroy()
        }

        function test_assetsAreCompiledIn() {
            const image = Qt.createQmlObject(
                "import QtQuick; Image { source: 'qrc:/assets/images/png/app_icon.png' }",
                parent, "icon")
            tryCompare(image, "status", Image.Ready)
            verify(image.sourceSize.width >= 256)
            image.destroy()
        }
    }
}
