// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import Numbrix

// The support page's contact card: the envelope in a light orange circle,
// the title and the address under it. A tap shows the tap feedback and
// reports clicked().
AbstractButton {
    id: card

    property string title
    property string address
    readonly property int cornerRadius: 14

    focusPolicy: Qt.TabFocus
    implicitHeight: 76
    text: title + ", " + address
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: {
        if (AccessibleActions.allowed(card))
            card.clicked()
    }

    background: Item {
        SoftShadow {
            anchors.fill: parent
            anchors.margins: -extent
            radius: card.cornerRadius
            blur: 10
            offsetY: 3
            color: Theme.faintBorder
        }
        Rectangle {
            anchors.fill: parent
            radius: card.cornerRadius
            color: Theme.pageBackground
            border.width: 1
            border.color: Theme.faintBorder
        }
        PressFeedback {
            anchors.fill: parent
            radius: card.cornerRadius
            control: card
        }
    }

    IconCircle {
        id: envelope
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 48
        iconSize: 24
        iconSource: "qrc:/assets/icons/material/outlined/email.svg"
    }

    Column {
        anchors.left: envelope.right
        anchors.leftMargin: 14
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        Text {
            objectName: "contactTitle"
            width: parent.width
            elide: Text.ElideRight
            text: card.title
            color: Theme.textColor
            font.family: Theme.fontFamily
            font.pixelSize: 15
            font.weight: Font.DemiBold
            Accessible.ignored: true
        }
        Text {
            objectName: "contactAddress"
            width: parent.width
            elide: Text.ElideMiddle
            text: card.address
            color: Theme.secondaryText
            font.family: Theme.fontFamily
            font.pixelSize: 14
            Accessible.ignored: true
        }
    }
}
