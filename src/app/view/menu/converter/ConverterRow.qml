// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import Numbrix

// One row of a converter: the unit button (symbol and a drop-down arrow) at
// the left, the value (orange while the row is active) over the unit's name
// at the right. A tap on the row makes it active; a tap on the unit button
// opens the unit picker instead. Without a unit button (hasUnitButton false)
// the symbol is a plain label, as on the discount calculator's rows. The
// currency converter's rows give the button a fixed width and a bold code,
// and put the currency's sign before the value (valuePrefix).
Rectangle {
    id: row

    property string value
    property string symbol
    property string name
    property bool active: false
    property bool hasUnitButton: true
    // Where the leading part (the unit button or the plain label) ends, and
    // how tall it is.
    readonly property real leadingRight: hasUnitButton ? unitButton.x + unitButton.width
                                                       : plainLabel.x + plainLabel.width
    readonly property real leadingHeight: hasUnitButton ? unitButton.implicitHeight
                                                        : plainLabel.implicitHeight
    // 0: as wide as its text and arrow.
    property real unitButtonWidth: 0
    property int unitWeight: Font.DemiBold
    property string unitButtonDescription: "Choose unit"
    // Shown before the value, in the same style (a currency's sign).
    property string valuePrefix
    readonly property string valueLine: valuePrefix !== "" ? valuePrefix + " " + value : value

    signal activated()
    signal unitButtonClicked()

    implicitHeight: Math.max(row.leadingHeight, valueBlock.implicitHeight) + 24
    radius: 12
    color: Theme.pageBackground
    border.width: 1
    border.color: Theme.faintBorder

    // The whole row, under the unit button.
    AbstractButton {
        id: rowArea
        objectName: "rowArea"
        anchors.fill: parent
        focusPolicy: Qt.TabFocus
        background: null
        text: (row.hasUnitButton ? row.valueLine + " " + row.name : row.symbol + " " + row.value).trim()
        Accessible.role: Accessible.Button
        Accessible.name: text
        Accessible.checkable: true
        Accessible.checked: row.active
        Accessible.onPressAction: {
            if (AccessibleActions.allowed(rowArea))
                rowArea.clicked()
        }
        onClicked: row.activated()
    }

    Text {
        id: plainLabel
        objectName: "rowLabel"
        visible: !row.hasUnitButton
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        text: row.symbol
        color: Theme.textColor
        font.family: Theme.fontFamily
        font.pixelSize: 16
        font.weight: Font.Medium
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    AbstractButton {
        id: unitButton
        objectName: "unitButton"
        visible: row.hasUnitButton
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        width: row.unitButtonWidth > 0 ? row.unitButtonWidth : implicitWidth
        focusPolicy: Qt.TabFocus
        leftPadding: 6
        rightPadding: 2
        topPadding: 4
        bottomPadding: 4
        text: row.symbol
        Accessible.role: Accessible.Button
        Accessible.name: text
        Accessible.description: row.unitButtonDescription
        Accessible.onPressAction: {
            if (AccessibleActions.allowed(unitButton))
                unitButton.clicked()
        }
        onClicked: row.unitButtonClicked()

        background: Rectangle {
            radius: 8
            color: Theme.ripple
            opacity: unitButton.pressed ? 1 : unitButton.hovered ? 0.5 : 0
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: Theme.rippleDuration } }
        }

        contentItem: Row {
            spacing: 2
            Text {
                objectName: "unitSymbol"
                anchors.verticalCenter: parent.verticalCenter
                text: unitButton.text
                color: Theme.textColor
                font.family: Theme.fontFamily
                font.pixelSize: 18
                font.weight: row.unitWeight
            }
            TintedIcon {
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24
                sourceSize.width: 24
                sourceSize.height: 24
                icon: "qrc:/assets/icons/material/filled/arrow_drop_down.svg"
                color: Theme.textColor
            }
        }
    }

    Column {
        id: valueBlock
        x: row.leadingRight + 12
        width: Math.max(0, parent.width - x - 14)
        anchors.verticalCenter: parent.verticalCenter

        // The value, right-aligned, after the prefix when there is one. The
        // prefix is a text of its own: a sign in another script (the taka,
        // Arabic signs) must not pull the digits into its font or direction.
        Item {
            width: parent.width
            implicitHeight: valueText.implicitHeight

            Text {
                id: prefixText
                objectName: "rowValuePrefix"
                visible: text !== ""
                anchors.right: valueText.left
                anchors.rightMargin: visible ? 6 : 0
                anchors.baseline: valueText.baseline
                text: row.valuePrefix
                color: valueText.color
                font: valueText.font
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Text {
                id: valueText
                objectName: "rowValue"
                anchors.right: parent.right
                width: Math.min(implicitWidth,
                                parent.width - (prefixText.visible ? prefixText.implicitWidth + 6 : 0))
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideRight
                maximumLineCount: 1
                text: row.value
                color: row.active ? Theme.accent : Theme.textColor
                font.family: Theme.fontFamily
                font.pixelSize: 21
                font.bold: true
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
        Text {
            objectName: "rowUnitName"
            visible: text !== "" || row.hasUnitButton
            width: parent.width
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideRight
            text: row.name
            color: Theme.secondaryText
            font.family: Theme.fontFamily
            font.pixelSize: 12
            font.weight: Font.Medium
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
