// SPDX-License-Identifier: MIT
import QtQuick

// A bundled SVG icon drawn in one colour (see tinted_icon_provider.h). Set
// `icon` to its qrc:/assets/... address and give it a sourceSize.
Image {
    id: tinted

    property url icon
    property color color: "black"

    readonly property string iconPath: icon.toString().replace(/^qrc:\//, "")

    source: iconPath === "" ? ""
          : "image://tinted/" + tinted.color.toString().slice(-6) + "/" + iconPath
}
