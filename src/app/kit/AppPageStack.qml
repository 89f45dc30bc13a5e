// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Numbrix

// The shell at the bottom, tool pages pushed above it, as AppNavigation asks
// (which tells the controller registry about every page, so page-bound
// controllers close with their page).
// The controls of every page (and of the shell, once the stack holds it)
// inherit the app's font and Material colours from here.
StackView {
    id: stack

    // Pages come and go through AppNavigation, which tells the page tracker;
    // the stack pushes and pops and hands the page back.
    Connections {
        target: AppNavigation
        enabled: AppNavigation.stack === stack

        function onPushRequested(page, properties) {
            // Before the window is first shown there is nothing to slide
            // from: a page opened then (an answer asked for at start) is in
            // place in the first frame.
            const window = stack.Window.window
            const pushed = window && window.visible ? stack.push(page, properties)
                                                    : stack.push(page, properties, StackView.Immediate)
            AppNavigation.pagePushed(pushed)
            stack.announceTitle(pushed)
        }

        function onPopRequested() {
            if (stack.depth > 1) {
                AppNavigation.pagePopped(stack.pop())
                stack.announceTitle(stack.currentItem)
            }
        }
    }

    // A screen reader is told the name of the page that comes into view:
    // nothing with the focus says it.
    function announceTitle(page) {
        if (page && typeof page.title === "string" && page.title !== "")
            Announcer.announce(page.title)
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
