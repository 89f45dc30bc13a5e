// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Numbrix

// The frame: theme, the page stack with the navigation shell at its bottom,
// and the offline notice.
Page {
    id: app

    property alias snackbar: offlineNotice
    property alias pages: pageStack

    anchors.fill: parent
    title: AppInfo.title
    font.family: Theme.fontFamily
    Material.theme: Material.Light
    Material.accent: Theme.accent
    Material.primary: Theme.accent
    Material.background: Theme.background
    Material.foreground: Theme.textColor
    background: Rectangle { color: Theme.background }

    AppPageStack {
        id: pageStack
        anchors.fill: parent
        focus: true
        initialItem: CalculatorNavBar {}
    }

    Snackbar { id: offlineNotice }

    Connections {
        target: Host
        function onWentOffline() {
            offlineNotice.show("No Internet", "Please check your connection")
        }
    }

    Component.onCompleted: Host.watchConnectivity()
}
