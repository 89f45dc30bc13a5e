// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import Numbrix

// The shell at the bottom, tool pages pushed above it. Tells the controller
// registry about every page so page-bound controllers close with their page.
StackView {
    id: stack

    // Pages the stack shows but does not own (pushKeptPage): they survive
    // their closing, so the tracker is told at once that they are gone.
    property var keptPages: []

    function pushPage(component, name, properties) {
        PageTracker.pagePushed(name)
        return stack.push(component, properties || {})
    }

    // A page that is already open (a second tap during the opening) is not
    // pushed again.
    function pushKeptPage(page, name) {
        if (!page || stack.find(item => item === page) !== null)
            return null
        PageTracker.pagePushed(name)
        keptPages = keptPages.concat([page])
        return stack.push(page)
    }

    function popPage() {
        if (stack.depth <= 1)
            return
        const page = stack.pop()
        const kept = keptPages.indexOf(page)
        if (kept >= 0) {
            keptPages = keptPages.filter(item => item !== page)
            PageTracker.pageClosing(null)
        } else {
            PageTracker.pageClosing(page)
        }
    }

    Component.onCompleted: AppNavigation.stack = stack
    Component.onDestruction: {
        if (AppNavigation.stack === stack)
            AppNavigation.stack = null
    }
}
