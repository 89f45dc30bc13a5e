// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import Numbrix

// The narrow layout's settings screen, sliding in from the left edge. It
// fills the layout it is built in; the drawer is as tall as that, and follows
// drags from the window's edge while the layout is shown.
Item {
    id: holder

    readonly property alias drawer: settingsDrawer

    Drawer {
        id: settingsDrawer
        objectName: "settingsDrawer"
        edge: Qt.LeftEdge
        width: Math.min(holder.width * 0.8, 360)
        height: holder.height
        interactive: holder.visible
        background: Rectangle { color: Theme.background }

        TabScreen {
            anchors.fill: parent
            tab: 3
            // Built when the drawer first slides out.
            wanted: settingsDrawer.position > 0
        }

        // A page opened from the drawer shows above the shell, not under it,
        // and has the keys once the drawer is gone (a closing drawer gives
        // them back to what had them before it opened).
        Connections {
            target: AppNavigation.stack
            function onDepthChanged() {
                if (AppNavigation.stack.depth > 1)
                    settingsDrawer.close()
            }
        }
        onClosed: {
            const stack = AppNavigation.stack
            if (stack && stack.depth > 1 && stack.currentItem)
                stack.currentItem.forceActiveFocus()
        }
    }
}
