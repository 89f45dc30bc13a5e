// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import Numbrix

// A scroll bar that only says there is more to scroll to: a thin grey handle
// without a track. Shown whenever `shown` (the content does not fit), not
// only while scrolling.
ScrollBar {
    id: bar

    property bool shown: false

    policy: shown ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
    padding: 2
    contentItem: Rectangle {
        implicitWidth: 4
        implicitHeight: 4
        radius: 2
        color: Theme.secondaryText
        opacity: bar.pressed ? 0.9 : 0.6
    }
    background: Item {}
}
