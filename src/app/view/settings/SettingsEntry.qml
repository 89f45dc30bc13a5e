// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import Numbrix

// One entry of the settings card: the icon in its gradient circle, the
// title and a small forward arrow. The whole row reacts to a tap.
AbstractButton {
    id: entry

    property url iconSource

    focusPolicy: Qt.TabFocus
    implicitHeight: 64
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: {
        if (AccessibleActions.allowed(entry))
            entry.clicked()
    }

    background: PressFeedback { control: entry }

    IconCircle {
        id: circle
        objectName: "entryCircle"
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        iconSize: 22
        iconSource: entry.iconSource
    }

    Text {
        objectName: "entryTitle"
        anchors.left: circle.right
        anchors.leftMargin: 14
        anchors.right: arrow.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        text: entry.text
        color: Theme.textColor
        font.family: Theme.fontFamily
        font.pixelSize: 16
        font.weight: Font.Medium
        Accessible.ignored: true
    }

    TintedIcon {
        id: arrow
        objectName: "entryArrow"
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        sourceSize.width: 16
        sourceSize.height: 16
        icon: "qrc:/assets/icons/material/filled/arrow_forward_ios.svg"
        color: Theme.secondaryText
    }
}
