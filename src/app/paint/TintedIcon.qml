// SPDX-License-Identifier: MIT
import QtQuick
import Numbrix

// A bundled SVG icon drawn in one colour (see tinted_icon_provider.h). Set
// `icon` to its qrc:/assets/... address and give it a sourceSize. The colour
// is taken as opaque (its last six hex digits); fade with `opacity`.
Image {
    id: tinted

    property url icon
    property color color: Theme.textColor

    readonly property string address: String(icon)
    readonly property string iconPath: address.startsWith("qrc:/") ? address.slice(5) : address

    source: iconPath === "" ? ""
          : "image://tinted/" + tinted.color.toString().slice(-6) + "/" + iconPath
}
