// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import Numbrix

// Paged view of the four tab screens under a floating tab bar; the settings
// screen also slides in as a drawer from the left edge.
Item {
    id: narrow

    readonly property NavBarController controller:
        Controllers.get("NavBarController")
    // A notice lies under the floating tab bar, as wide as the bar.
    readonly property rect noticeArea: Qt.rect(tabBar.x, tabBar.y + tabBar.height + 8,
                                               tabBar.width, 0)

    // The four pages side by side, page i at i widths: their places follow
    // from the width alone, so the selected page is exactly in view after
    // any resize. (A list view keeps its first visible page where it was
    // when the pages change width, and lays the others out from there, which
    // left the pager between two pages.)
    Flickable {
        id: pager
        objectName: "pager"
        anchors.fill: parent
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        contentWidth: width * NavTabs.count
        contentHeight: height

        // The page a swipe started on.
        property int swipeFrom: 0

        Repeater {
            model: NavTabs.count
            delegate: TabScreen {
                required property int index
                objectName: "page" + index
                x: index * pager.width
                width: pager.width
                height: pager.height
                tab: index
                // Tab stays on the page in view.
                property bool outsideTabChain: index !== narrow.controller.selectedIndex
                topInset: tabBar.y + tabBar.height
                // Built when the page first comes into view, not with the
                // shell.
                wanted: pager.width > 0 && index * pager.width < pager.contentX + pager.width
                        && (index + 1) * pager.width > pager.contentX
            }
        }

        onDraggingChanged: {
            if (dragging) {
                narrow.stopSliding()
                swipeFrom = narrow.controller.selectedIndex
            } else {
                narrow.settleSwipe()
            }
        }
        onWidthChanged: narrow.showSelectedPage()
        onContentWidthChanged: narrow.showSelectedPage()
    }

    // Slides the pager to a page: after a tap on a tab, and to finish a swipe.
    NumberAnimation {
        id: pageAnimation
        target: pager
        property: "contentX"
        duration: Theme.pageAnimationDuration
        easing.type: Easing.InOutQuad
        onFinished: narrow.finishSwipe()
    }

    // The page a released swipe is sliding to; -1 when none.
    property int swipeTarget: -1

    // A swipe ends on the next page once it went a quarter of the way or was
    // flung that way, otherwise back where it started; never further than
    // one page.
    function settleSwipe() {
        const width = pager.width
        if (width <= 0)
            return
        const moved = pager.contentX - pager.swipeFrom * width
        const speed = pager.horizontalVelocity
        let target = pager.swipeFrom
        if (moved > width / 4 || (moved > 20 && speed > 600))
            target = pager.swipeFrom + 1
        else if (moved < -width / 4 || (moved < -20 && speed < -600))
            target = pager.swipeFrom - 1
        target = Math.max(0, Math.min(NavTabs.count - 1, target))
        pager.cancelFlick()
        swipeTarget = target
        slideTo(target)
    }

    // The selected tab follows a swipe once the page has arrived, as the
    // paged view reports it.
    function finishSwipe() {
        const target = swipeTarget
        swipeTarget = -1
        if (target >= 0)
            narrow.controller.onPageChanged(target)
    }

    function slideTo(index) {
        pageAnimation.stop()
        pageAnimation.to = index * pager.width
        pageAnimation.start()
    }

    // A slide under way ends at once, a swipe on the page it was going to.
    function stopSliding() {
        pageAnimation.stop()
        finishSwipe()
    }

    // The selected page, exactly in view (not while a finger holds the pages).
    function showSelectedPage() {
        if (pager.dragging)
            return
        stopSliding()
        pager.contentX = narrow.controller.selectedIndex * pager.width
    }

    Connections {
        target: narrow.controller
        function onPageAnimationRequested(index) {
            narrow.finishSwipe()
            narrow.slideTo(index)
        }
    }

    FloatingTabBar {
        id: tabBar
        objectName: "floatingTabBar"
        anchors.top: parent.top
        anchors.topMargin: 10
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 15
        anchors.rightMargin: 15
        controller: narrow.controller
        // Read (and reached with Tab) before the page under it, as it is
        // seen first; drawn above it all the same.
        z: 1
        Component.onCompleted: AccessibleActions.readBefore(tabBar, pager)
    }

    // The settings drawer is a Qt Quick Controls popup: it is built with the
    // page stack (a moment after the first frame), not with the shell.
    Loader {
        objectName: "settingsDrawerLoader"
        anchors.fill: parent
        active: AppNavigation.stack !== null
        source: "SettingsDrawer.qml"
    }

    Component.onCompleted: showSelectedPage()
}
