// SPDX-License-Identifier: MIT
import QtQuick
import Numbrix

// A paragraph or heading of an information page, as wide as its column and
// wrapped; read out with its text.
Text {
    property bool heading: false

    width: parent ? parent.width : implicitWidth
    wrapMode: Text.Wrap
    color: Theme.textColor
    lineHeight: heading ? 1.0 : 1.25
    font.family: Theme.fontFamily
    font.pixelSize: heading ? 18 : 14
    font.weight: heading ? Font.Bold : Font.Normal
    Accessible.role: heading ? Accessible.Heading : Accessible.StaticText
    Accessible.name: text
}
