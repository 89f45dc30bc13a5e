// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import Numbrix

// The shell at the bottom, tool pages pushed above it. Tells the controller
// registry about every page so page-bound controllers close with their page.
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

    Component.onCompleted: AppNavigation.stack = stack
    Component.onDestruction: {
        if (AppNavigation.stack === stack)
            AppNavigation.stack = null
    }
}
