// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import Numbrix

// One question of the FAQ page in its card: a tap on the question shows or
// hides the answer below it.
Item {
    id: item

    property string question
    property string answer
    property bool expanded: false

    implicitHeight: card.height

    SoftShadow {
        anchors.fill: card
        anchors.margins: -extent
        radius: card.radius
        blur: 10
        offsetY: 3
        color: Theme.faintBorder
    }

    Rectangle {
        id: card
        width: parent.width
        height: questionButton.height + (item.expanded ? answerText.height + 16 : 0)
        radius: 14
        color: Theme.pageBackground
        border.width: 1
        border.color: Theme.faintBorder
        clip: true

        AbstractButton {
            id: questionButton
            objectName: "faqQuestion"
            width: parent.width
            implicitHeight: Math.max(56, questionText.implicitHeight + 28)
            focusPolicy: Qt.TabFocus
            text: item.question
            Accessible.role: Accessible.Button
            Accessible.name: text
            // Qt 6.4 exposes no expanded state to QML: an open answer is
            // reported as the question's checked state, and said in words.
            Accessible.checkable: true
            Accessible.checked: item.expanded
            Accessible.description: item.expanded ? "expanded" : "collapsed"
            Accessible.onPressAction: {
                if (AccessibleActions.allowed(questionButton))
                    questionButton.clicked()
            }
            onClicked: item.expanded = !item.expanded

            background: PressFeedback {
                control: questionButton
                radius: 14
            }

            Text {
                id: questionText
                x: 16
                width: parent.width - x - chevron.width - 24
                anchors.verticalCenter: parent.verticalCenter
                wrapMode: Text.Wrap
                text: item.question
                color: Theme.textColor
                font.family: Theme.fontFamily
                font.pixelSize: 15
                font.weight: Font.DemiBold
                Accessible.ignored: true
            }

            TintedIcon {
                id: chevron
                objectName: "faqChevron"
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                width: 28
                height: 28
                sourceSize.width: 28
                sourceSize.height: 28
                icon: "qrc:/assets/icons/material/filled/arrow_drop_down.svg"
                color: item.expanded ? Theme.accent : Theme.secondaryText
                rotation: item.expanded ? 180 : 0
                Behavior on rotation { NumberAnimation { duration: 200 } }
            }
        }

        Text {
            id: answerText
            objectName: "faqAnswer"
            x: 16
            y: questionButton.height
            width: parent.width - 32
            visible: item.expanded
            wrapMode: Text.Wrap
            lineHeight: 1.25
            text: item.answer
            color: Theme.bodyText
            font.family: Theme.fontFamily
            font.pixelSize: 14
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
