// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Numbrix

// The BMI result: the number with its category, the six categories with the
// current one marked, and the 16 to 45 scale with a marker at the BMI. It
// has no buttons: a tap outside (or Escape) closes it.
ModalPopup {
    id: dialog

    required property BMIController controller
    readonly property RecordListModel categories: controller.categories
    // Widths of the scale's segments: 16-18.5, 18.5-25, then steps of 5.
    readonly property var segmentShares: [25, 65, 50, 50, 50, 50]
    readonly property var scaleLabels: ["16.0", "18.5", "25.0", "30.0", "35.0", "40.0+"]

    width: parent ? Math.min(parent.width - 48, 420) : 360
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    padding: 24
    background: Rectangle {
        radius: 20
        color: Theme.pageBackground
    }

    // Built while the dialog is shown.
    contentItem: BoundLoader {
        active: dialog.visible
        component: content
    }

    Component {
        id: content

        Column {
            spacing: 14
            Accessible.role: Accessible.Dialog
            Accessible.name: "BMI result"

            Row {
                objectName: "resultLine"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10

                Text {
                    objectName: "bmiValue"
                    anchors.verticalCenter: parent.verticalCenter
                    text: dialog.controller.bmiText
                    color: Theme.textColor
                    font.family: Theme.fontFamily
                    font.pixelSize: 44
                    font.bold: true
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    Text {
                        text: "BMI"
                        color: Theme.secondaryText
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        font.weight: Font.Medium
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    Text {
                        objectName: "bmiCategory"
                        text: dialog.controller.categoryLabel
                        color: dialog.controller.categoryColor
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        font.bold: true
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
            }

            Rectangle {
                width: parent.width
                height: 1
                color: Theme.divider
            }

            Text {
                text: "Information"
                color: Theme.textColor
                font.family: Theme.fontFamily
                font.pixelSize: 16
                font.bold: true
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }

            // The six categories spread over the line when they fit with at
            // least `minimumGap` between them, as they do in the narrowest
            // dialog; otherwise the line scrolls sideways and a scroll bar
            // under it says so.
            Flickable {
                id: statusLine
                objectName: "statusLabels"

                readonly property real minimumGap: 8
                readonly property real labelsWidth: {
                    let sum = 0
                    for (let i = 0; i < statuses.count; ++i) {
                        const status = statuses.itemAt(i)
                        if (status)
                            sum += status.implicitWidth
                    }
                    return sum
                }
                readonly property bool fits:
                    labelsWidth + minimumGap * Math.max(0, statuses.count - 1) <= width

                width: parent.width
                height: statusRow.height + (fits ? 0 : 10)
                contentWidth: statusRow.width
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                interactive: !fits
                clip: true
                ScrollBar.horizontal: ThinScrollBar {
                    objectName: "statusScrollBar"
                    shown: !statusLine.fits
                }

                // Opens with the current category in view, as near the middle
                // as the line allows.
                function showCurrent() {
                    for (let i = 0; i < statuses.count; ++i) {
                        const status = statuses.itemAt(i)
                        if (status && status.current) {
                            const centred = status.x + status.width / 2 - width / 2
                            contentX = Math.max(0, Math.min(contentWidth - width, centred))
                            return
                        }
                    }
                }

                onContentWidthChanged: showCurrent()
                onWidthChanged: showCurrent()

                Row {
                    id: statusRow
                    spacing: statusLine.fits
                             ? (statusLine.width - statusLine.labelsWidth) / Math.max(1, statuses.count - 1)
                             : 14
                    Repeater {
                        id: statuses
                        model: dialog.categories
                        delegate: Column {
                            id: status
                            required property string label
                            required property string shortLabel
                            required property color color
                            readonly property bool current: label === dialog.controller.categoryLabel
                            objectName: "status:" + shortLabel
                            spacing: 3
                            Text {
                                text: status.shortLabel
                                color: status.current ? status.color : Theme.secondaryText
                                font.family: Theme.fontFamily
                                // Small, as the scale's labels: all six fit
                                // the narrowest dialog.
                                font.pixelSize: 11
                                font.bold: status.current
                                Accessible.role: Accessible.StaticText
                                Accessible.name: text
                                Accessible.selected: status.current
                            }
                            Rectangle {
                                objectName: "statusBar"
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: 18
                                height: 2
                                radius: 1
                                color: status.color
                                visible: status.current
                            }
                        }
                    }
                }
            }

            Item {
                objectName: "scale"
                width: parent.width
                height: bar.height + marker.height

                // Rounded ends: the outer corners of the first and last segments.
                Row {
                    id: bar
                    objectName: "scaleBar"
                    width: parent.width
                    height: 10

                    // One segment per category, in its colour.
                    Repeater {
                        model: dialog.categories
                        delegate: Item {
                            id: segment
                            required property color color
                            required property int index
                            readonly property bool first: index === 0
                            readonly property bool last: index === dialog.segmentShares.length - 1
                            objectName: "segment" + index
                            width: bar.width * dialog.segmentShares[index] / 290
                            height: bar.height

                            Rectangle {
                                anchors.fill: parent
                                radius: segment.first || segment.last ? height / 2 : 0
                                color: segment.color
                            }
                            Rectangle {
                                visible: segment.first || segment.last
                                x: segment.first ? parent.width / 2 : 0
                                width: parent.width / 2
                                height: parent.height
                                color: segment.color
                            }
                        }
                    }
                }

                TintedIcon {
                    id: marker
                    objectName: "marker"
                    readonly property real position: dialog.controller.markerPosition
                    x: 5 + position * (bar.width - 10) - width / 2
                    y: bar.height
                    width: 24
                    height: 24
                    sourceSize.width: 24
                    sourceSize.height: 24
                    icon: "qrc:/assets/icons/material/filled/arrow_drop_up.svg"
                    color: Theme.textColor
                }
            }

            // Evenly spread: the first at the left edge, the last at the right.
            Row {
                objectName: "scaleLabels"
                readonly property real labelsWidth: {
                    let sum = 0
                    for (let i = 0; i < labels.count; ++i) {
                        const label = labels.itemAt(i)
                        if (label)
                            sum += label.implicitWidth
                    }
                    return sum
                }
                width: parent.width
                spacing: Math.max(0, (width - labelsWidth) / (dialog.scaleLabels.length - 1))

                Repeater {
                    id: labels
                    model: dialog.scaleLabels
                    delegate: Text {
                        required property string modelData
                        text: modelData
                        color: Theme.secondaryText
                        font.family: Theme.fontFamily
                        font.pixelSize: 11
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
            }
        }
    }
}
