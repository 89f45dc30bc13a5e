// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Numbrix

// The shell at the bottom, tool pages pushed above it. Tells the controller
// registry about every page so page-bound controllers close with their page.
// The controls of every page (and of the shell, once the stack holds it)
// inherit the app's font and Material colours from here.
StackView {
    id: stack

    function pushPage(component, name, properties) {
        PageTracker.pagePushed(name)
        return stack.push(component, properties || {})
    }

    function popPage() {
        if (stack.depth <= 1)
            return
        PageTracker.pageClosing(stack.pop())
    }

    focus: true
    font.family: Theme.fontFamily
    Material.theme: Material.Light
    Material.accent: Theme.accent
    Material.primary: Theme.accent
    Material.background: Theme.background
    Material.foreground: Theme.textColor

    Component.onCompleted: AppNavigation.stack = stack
    Component.onDestruction: {
        if (AppNavigation.stack === stack)
            AppNavigation.stack = null
    }
}
