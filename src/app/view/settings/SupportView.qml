// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import Numbrix

// "Support": how to reach the maker, the contact card with the support
// address, and the feedback box. The card and the address button open a new
// message to the support address.
InfoPage {
    id: page

    readonly property var texts: InfoTexts.support

    objectName: "supportView"
    title: texts.title
    spacing: 12

    InfoText {
        heading: true
        text: page.texts.heading
        font.pixelSize: 22
    }

    InfoText {
        text: page.texts.intro
        color: Theme.bodyText
    }

    AbstractButton {
        id: contactCard
        objectName: "contactCard"
        width: parent.width
        implicitHeight: 76
        focusPolicy: Qt.NoFocus
        text: page.texts.contactTitle + ", " + AppLinks.supportEmail
        Accessible.role: Accessible.Button
        Accessible.name: text
        Accessible.onPressAction: contactCard.clicked()
        onClicked: AppLinks.writeToSupport()

        background: Item {
            SoftShadow {
                anchors.fill: cardSurface
                anchors.margins: -extent
                radius: cardSurface.radius
                blur: 10
                offsetY: 3
                color: Theme.faintBorder
            }
            Rectangle {
                id: cardSurface
                anchors.fill: parent
                radius: 14
                color: Theme.pageBackground
                border.width: 1
                border.color: Theme.faintBorder
            }
            Rectangle {
                anchors.fill: parent
                radius: cardSurface.radius
                color: Theme.ripple
                opacity: contactCard.pressed ? 1 : contactCard.hovered ? 0.5 : 0
                visible: opacity > 0
                Behavior on opacity { NumberAnimation { duration: Theme.rippleDuration } }
            }
        }

        contentItem: Item {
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
                    text: page.texts.contactTitle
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
                    text: AppLinks.supportEmail
                    color: Theme.secondaryText
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    Accessible.ignored: true
                }
            }
        }
    }

    InfoText {
        text: page.texts.response
        color: Theme.bodyText
    }

    Item { width: 1; height: 4 }

    InfoText {
        heading: true
        text: page.texts.contactHeading
    }

    Repeater {
        model: page.texts.contactParagraphs
        InfoText {
            required property string modelData
            text: modelData
            color: Theme.bodyText
        }
    }

    Item { width: 1; height: 4 }

    Rectangle {
        objectName: "feedbackBox"
        width: parent.width
        height: feedbackColumn.height + 32
        radius: 14
        color: Theme.tileGradientStart
        border.width: 1
        border.color: Theme.tileGradientEnd

        Column {
            id: feedbackColumn
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 8

            Row {
                spacing: 8
                width: parent.width

                TintedIcon {
                    id: bulb
                    anchors.verticalCenter: parent.verticalCenter
                    width: 24
                    height: 24
                    sourceSize: Qt.size(24, 24)
                    icon: "qrc:/assets/icons/material/outlined/lightbulb.svg"
                    color: Theme.accent
                }
                InfoText {
                    width: parent.width - bulb.width - parent.spacing
                    anchors.verticalCenter: parent.verticalCenter
                    heading: true
                    font.pixelSize: 16
                    text: page.texts.feedbackHeading
                }
            }

            InfoText {
                text: page.texts.feedbackText
                color: Theme.bodyText
            }

            AbstractButton {
                id: emailButton
                objectName: "emailButton"
                focusPolicy: Qt.NoFocus
                leftPadding: 8
                rightPadding: 8
                topPadding: 6
                bottomPadding: 6
                x: -8
                width: Math.min(implicitWidth, parent.width + 16)
                text: AppLinks.supportEmail.toLowerCase()
                Accessible.role: Accessible.Button
                Accessible.name: text
                Accessible.onPressAction: emailButton.clicked()
                onClicked: AppLinks.writeToSupport()

                background: Rectangle {
                    radius: 8
                    color: Theme.ripple
                    opacity: emailButton.pressed ? 1 : emailButton.hovered ? 0.5 : 0
                    visible: opacity > 0
                    Behavior on opacity { NumberAnimation { duration: Theme.rippleDuration } }
                }
                contentItem: Text {
                    elide: Text.ElideMiddle
                    text: emailButton.text
                    color: Theme.accent
                    font.family: Theme.fontFamily
                    font.pixelSize: 15
                    font.bold: true
                    Accessible.ignored: true
                }
            }
        }
    }
}
