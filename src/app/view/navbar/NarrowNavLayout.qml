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

    ListView {
        id: pager
        objectName: "pager"
        anchors.fill: parent
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        boundsBehavior: Flickable.StopAtBounds
        // Keep every page alive while swiping, as the pages hold screens.
        cacheBuffer: Math.max(0, width * NavTabs.count)
        clip: true
        model: NavTabs.count

        delegate: TabScreen {
            required property int index
            objectName: "page" + index
            width: pager.width
            height: pager.height
            tab: index
            topInset: tabBar.y + tabBar.height
            // Built when the page first comes into view, not with the shell.
            // (Pages lie side by side, one pager width each; their own x is
            // not set yet while they are being created.)
            wanted: pager.width > 0 && index * pager.width < pager.contentX + pager.width
                    && (index + 1) * pager.width > pager.contentX
        }

        onMovementEnded: {
            if (width > 0)
                narrow.controller.onPageChanged(Math.round(contentX / width))
        }
        onWidthChanged: narrow.showSelectedPage()
        // The list lays its pages out after it first gets a width and puts
        // itself back on page 0 then; go back to the selected page.
        onContentWidthChanged: {
            if (!moving && !pageAnimation.running)
                narrow.showSelectedPage()
        }
    }

    NumberAnimation {
        id: pageAnimation
        target: pager
        property: "contentX"
        duration: Theme.pageAnimationDuration
        easing.type: Easing.InOutQuad
    }

    function showSelectedPage() {
        pageAnimation.stop()
        pager.contentX = narrow.controller.selectedIndex * pager.width
    }

    Connections {
        target: narrow.controller
        function onPageAnimationRequested(index) {
            pageAnimation.stop()
            pageAnimation.to = index * pager.width
            pageAnimation.start()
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
