// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Numbrix
import "InfoTexts.js" as InfoTexts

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

    ContactCard {
        objectName: "contactCard"
        width: page.columnWidth
        title: page.texts.contactTitle
        address: AppLinks.supportEmail
        onClicked: AppLinks.writeToSupport()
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
            width: page.columnWidth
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
                    sourceSize.width: 24
                    sourceSize.height: 24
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
                focusPolicy: Qt.TabFocus
                leftPadding: 8
                rightPadding: 8
                topPadding: 6
                bottomPadding: 6
                x: -8
                width: Math.min(implicitWidth, parent.width + 16)
                text: AppLinks.supportEmail.toLowerCase()
                Accessible.role: Accessible.Button
                Accessible.name: text
                Accessible.onPressAction: {
                    if (AccessibleActions.allowed(emailButton))
                        emailButton.clicked()
                }
                onClicked: AppLinks.writeToSupport()

                background: PressFeedback {
                    control: emailButton
                    radius: 8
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
