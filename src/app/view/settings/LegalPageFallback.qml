// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import Numbrix

// What a legal page shows where no web page can be shown inside the window
// (no web engine here, or it could not start): that the page cannot be shown
// here, its address (selectable, to copy), and a button that opens it in the
// default browser. A failed launch says so under the button. The button has
// the keyboard focus: Enter, Return or Space opens the browser.
FocusScope {
    id: fallback

    property string address
    property bool launchFailed: false

    function openInBrowser() {
        launchFailed = !AppLinks.openInBrowser(address)
    }

    objectName: "legalPageFallback"

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.pageMargin, 440)
        spacing: 10

        Text {
            objectName: "fallbackMessage"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "This page cannot be shown here."
            color: Theme.textColor
            font.family: Theme.fontFamily
            font.pixelSize: 18
            font.weight: Font.DemiBold
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Text {
            objectName: "fallbackHint"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "You can read it in your web browser."
            color: Theme.bodyText
            font.family: Theme.fontFamily
            font.pixelSize: 14
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        TextEdit {
            objectName: "fallbackAddress"
            width: parent.width
            horizontalAlignment: TextEdit.AlignHCenter
            wrapMode: TextEdit.WrapAnywhere
            readOnly: true
            selectByMouse: true
            activeFocusOnPress: false
            text: fallback.address
            color: Theme.bodyText
            selectionColor: Theme.accentTint
            selectedTextColor: Theme.textColor
            font.family: Theme.fontFamily
            font.pixelSize: 14
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Item {
            width: parent.width
            height: 6
        }

        AbstractButton {
            id: openButton
            objectName: "openInBrowserButton"
            anchors.horizontalCenter: parent.horizontalCenter
            focus: true
            focusPolicy: Qt.StrongFocus
            leftPadding: 24
            rightPadding: 24
            implicitWidth: implicitContentWidth + leftPadding + rightPadding
            implicitHeight: 44
            text: "Open in Browser"
            Accessible.role: Accessible.Button
            Accessible.name: text
            Accessible.onPressAction: {
                if (AccessibleActions.allowed(openButton))
                    openButton.clicked()
            }
            Keys.onReturnPressed: openButton.clicked()
            Keys.onEnterPressed: openButton.clicked()
            onClicked: fallback.openInBrowser()

            background: Rectangle {
                radius: height / 2
                color: Theme.accent
                // The keyboard's place, drawn only when it came by keyboard.
                border.width: openButton.visualFocus ? 2 : 0
                border.color: Theme.textColor

                PressFeedback {
                    anchors.fill: parent
                    radius: parent.radius
                    control: openButton
                }
            }
            contentItem: Text {
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: openButton.text
                color: Theme.textColor
                font.family: Theme.fontFamily
                font.pixelSize: 15
                font.weight: Font.Medium
                Accessible.ignored: true
            }
        }

        Text {
            objectName: "fallbackLaunchFailed"
            width: parent.width
            visible: fallback.launchFailed
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "No web browser could be opened. Copy the address above instead."
            color: Theme.bodyText
            font.family: Theme.fontFamily
            font.pixelSize: 13
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
