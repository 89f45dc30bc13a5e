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

    // The Material style's slide and fade (a fifth of a second, half the
    // width, easing out), with each moving page drawn from an image of
    // itself: on the software scene graph a page fading as a tree of items
    // blends every item of it again in every frame, an image once.
    component Slide: NumberAnimation {
        property: "x"
        duration: 200
        easing.type: Easing.OutCubic
    }
    component Fade: NumberAnimation {
        property: "opacity"
        duration: 200
        easing.type: Easing.OutCubic
    }
    component AsImage: PropertyAction {
        property: "layer.enabled"
        value: true
    }
    component AsItems: PropertyAction {
        property: "layer.enabled"
        value: false
    }

    pushEnter: Transition {
        SequentialAnimation {
            AsImage {}
            ParallelAnimation {
                Slide { from: 0.5 * stack.width; to: 0 }
                Fade { from: 0; to: 1 }
            }
            AsItems {}
        }
    }
    pushExit: Transition {
        SequentialAnimation {
            AsImage {}
            ParallelAnimation {
                Slide { from: 0; to: -0.5 * stack.width }
                Fade { from: 1; to: 0 }
            }
            AsItems {}
        }
    }
    popEnter: Transition {
        SequentialAnimation {
            AsImage {}
            ParallelAnimation {
                Slide { from: -0.5 * stack.width; to: 0 }
                Fade { from: 0; to: 1 }
            }
            AsItems {}
        }
    }
    popExit: Transition {
        SequentialAnimation {
            AsImage {}
            ParallelAnimation {
                Slide { from: 0; to: 0.5 * stack.width }
                Fade { from: 1; to: 0 }
            }
            AsItems {}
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

    // A transition cut short by the next one may not reach its last step:
    // the page in view is always drawn as items once the stack is still.
    onBusyChanged: {
        if (!busy && currentItem)
            currentItem.layer.enabled = false
    }

    Component.onCompleted: AppNavigation.stack = stack
    Component.onDestruction: {
        if (AppNavigation.stack === stack)
            AppNavigation.stack = null
    }
}
