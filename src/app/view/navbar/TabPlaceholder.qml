// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import Numbrix

// Stands in for a tab whose screen is not built yet: shows the tab's name.
Item {
    id: placeholder

    property string name

    Accessible.role: Accessible.Pane
    Accessible.name: name

    Label {
        objectName: "placeholderLabel"
        anchors.centerIn: parent
        text: placeholder.name
        color: Theme.tabInactive
        font.family: Theme.fontFamily
        font.pixelSize: 24
        font.weight: Font.DemiBold
    }
}
