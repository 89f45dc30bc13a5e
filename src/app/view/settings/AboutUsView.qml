// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import Numbrix
import "InfoTexts.js" as InfoTexts

// "About Us": the application's icon and name, who makes it, what it is for,
// and the links to the maker's web site and to the support address.
InfoPage {
    id: page

    readonly property var texts: InfoTexts.about

    objectName: "aboutUsView"
    title: texts.title

    Item {
        width: parent.width
        height: 100 + 16

        SoftShadow {
            anchors.fill: iconCard
            anchors.margins: -extent
            radius: iconCard.radius
            blur: 14
            offsetY: 4
            color: Theme.iconCardShadow
        }

        Rectangle {
            id: iconCard
            objectName: "appIconCard"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            width: 100
            height: 100
            radius: 24
            color: Theme.pageBackground

            Image {
                anchors.fill: parent
                anchors.margins: 14
                source: "qrc:/assets/images/png/app_icon.png"
                sourceSize.width: 144
                sourceSize.height: 144
                fillMode: Image.PreserveAspectFit
                smooth: true
                Accessible.role: Accessible.Graphic
                Accessible.name: AppInfo.title + " icon"
            }
        }
    }

    InfoText {
        objectName: "appName"
        horizontalAlignment: Text.AlignHCenter
        text: AppInfo.title
        font.pixelSize: 26
        font.weight: Font.Bold
        Accessible.role: Accessible.Heading
    }

    InfoText {
        objectName: "developedBy"
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.StyledText
        text: page.texts.developedBy + "<font color=\"" + Theme.accent + "\"><b>"
              + InfoTexts.maker + "</b></font>"
        color: Theme.secondaryText
        Accessible.name: page.texts.developedBy + InfoTexts.maker
    }

    InfoText {
        horizontalAlignment: Text.AlignHCenter
        text: page.texts.welcome
        color: Theme.bodyText
    }

    Item { width: 1; height: 4 }

    InfoText {
        heading: true
        horizontalAlignment: Text.AlignHCenter
        text: page.texts.heading
        color: Theme.accent
    }

    Repeater {
        model: page.texts.paragraphs
        InfoText {
            required property string modelData
            horizontalAlignment: Text.AlignHCenter
            text: modelData
            color: Theme.bodyText
        }
    }

    Item { width: 1; height: 4 }

    Repeater {
        model: page.texts.features
        Item {
            id: featureRow
            required property var modelData
            width: page.columnWidth
            height: feature.height

            Row {
                id: feature
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10

                TintedIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 24
                    height: 24
                    sourceSize.width: 24
                    sourceSize.height: 24
                    icon: "qrc:/assets/icons/material/" + featureRow.modelData.icon + ".svg"
                    color: Theme.accent
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: featureRow.modelData.text
                    color: Theme.textColor
                    font.family: Theme.fontFamily
                    font.pixelSize: 15
                    font.weight: Font.Medium
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }
    }

    Item { width: 1; height: 4 }

    InfoText {
        heading: true
        horizontalAlignment: Text.AlignHCenter
        text: page.texts.connectHeading
    }

    InfoText {
        horizontalAlignment: Text.AlignHCenter
        text: page.texts.connectText
        color: Theme.bodyText
    }

    Item {
        width: parent.width
        height: links.height + 8

        Row {
            id: links
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 20

            CircleLinkButton {
                objectName: "websiteButton"
                iconSource: "qrc:/assets/icons/material/filled/language.svg"
                Accessible.name: "Visit our website"
                onClicked: AppLinks.openWebsite()
            }
            CircleLinkButton {
                objectName: "emailButton"
                iconSource: "qrc:/assets/icons/material/filled/email.svg"
                Accessible.name: "Email us"
                onClicked: AppLinks.writeToSupport()
            }
        }
    }
}
