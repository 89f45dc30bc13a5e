// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Numbrix

// The "Settings" tab, and the narrow layout's drawer: the title bar, a white
// card with the five entries that open the information and legal pages, and
// the version under it. Scrolls when it does not fit.
Item {
    id: settings

    // Room kept free at the top (the narrow layout's floating tab bar).
    property real topInset: 0

    // Each entry's page is named by its file, not as a type, so that the
    // shell's start-up does not compile the pages; a page compiles when it
    // first opens. The pages that show a web page (`web`) start the web
    // engine as the pointer reaches their entry or presses it.
    readonly property var entries: [
        { title: "Privacy Policy", icon: "outlined/privacy_tip", page: "PrivacyPolicyWindowsView",
          web: true },
        { title: "Terms and Conditions", icon: "outlined/description",
          page: "TermsConditionWindowsView", web: true },
        { title: "FAQ", icon: "outlined/quiz", page: "FAQView" },
        { title: "Support", icon: "outlined/support_agent", page: "SupportView" },
        { title: "About Us", icon: "outlined/info", page: "AboutUsView" }
    ]

    function open(index) {
        const page = entries[index].page
        AppNavigation.push(Qt.resolvedUrl(page + ".qml"), page)
    }

    objectName: "settingsView"
    Accessible.role: Accessible.Pane
    Accessible.name: "Settings"

    AppBar {
        id: bar
        y: settings.topInset
        width: parent.width
        title: "Settings"
        showBack: false
    }

    Flickable {
        id: scroller
        objectName: "settingsScroller"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        contentWidth: width
        contentHeight: column.height + 2 * Theme.pageMargin
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height
        ScrollBar.vertical: ScrollBar { policy: scroller.interactive ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }

        Column {
            id: column
            x: Theme.pageMargin
            y: Theme.pageMargin
            width: scroller.width - 2 * Theme.pageMargin
            spacing: 16

            Item {
                width: parent.width
                height: card.height

                SoftShadow {
                    anchors.fill: card
                    anchors.margins: -extent
                    radius: card.radius
                    blur: 12
                    offsetY: 4
                    color: Theme.faintBorder
                }

                Rectangle {
                    id: card
                    objectName: "settingsCard"
                    width: parent.width
                    height: entryColumn.height
                    radius: 16
                    color: Theme.pageBackground
                    border.width: 1
                    border.color: Theme.faintBorder
                    // The entries' press feedback stays inside the rounded corners.
                    clip: true

                    Column {
                        id: entryColumn
                        width: parent.width

                        Repeater {
                            model: settings.entries
                            delegate: Column {
                                id: entryDelegate
                                required property var modelData
                                required property int index
                                width: entryColumn.width

                                Rectangle {
                                    objectName: "settingsDivider"
                                    visible: entryDelegate.index > 0
                                    x: 70
                                    width: parent.width - x - 16
                                    height: 1
                                    color: Theme.divider
                                }

                                SettingsEntry {
                                    id: entry
                                    readonly property bool opensWebPage: entryDelegate.modelData.web === true
                                    // The focus ring keeps to the card's rounded corners.
                                    readonly property real focusRingRadius: card.radius
                                    objectName: "entry:" + entryDelegate.modelData.title
                                    width: parent.width
                                    text: entryDelegate.modelData.title
                                    iconSource: "qrc:/assets/icons/material/" + entryDelegate.modelData.icon + ".svg"
                                    onClicked: settings.open(entryDelegate.index)
                                    onHoveredChanged: {
                                        if (hovered && opensWebPage)
                                            KeptWebView.warmUp(entry)
                                    }
                                    onPressed: {
                                        if (opensWebPage)
                                            KeptWebView.warmUp(entry)
                                    }
                                }
                            }
                        }
                    }
                }
            }

            Text {
                objectName: "versionLine"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "Version 1.0.0.0"
                color: Theme.secondaryText
                font.family: Theme.fontFamily
                font.pixelSize: 12
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }
}
