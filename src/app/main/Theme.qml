// SPDX-License-Identifier: MIT
pragma Singleton
import QtQuick

// Colours, fonts and sizes that recur across the screens.
QtObject {
    readonly property color seed: "#FF9800"
    readonly property color accent: seed
    readonly property color background: "#F6F7F9"
    readonly property string appTitle: "Numbrix"
    readonly property string fontFamily: "Poppins"
    readonly property color textColor: "black"

    // The scheme colours the screens use, derived once from the seed: the
    // seed's hue at fixed lightness tones (the installed Material style has
    // no tonal palettes of its own).
    readonly property real seedHue: seed.hslHue
    readonly property color primary: Qt.hsla(seedHue, 1.0, 0.28, 1)
    readonly property color primaryForeground: "white"
    readonly property color primaryContainer: Qt.hsla(seedHue, 1.0, 0.88, 1)
    readonly property color primaryContainerForeground: Qt.hsla(seedHue, 1.0, 0.10, 1)
    readonly property color secondaryContainer: Qt.hsla(seedHue, 0.70, 0.90, 1)
    readonly property color surface: Qt.hsla(seedHue, 1.0, 0.985, 1)
    readonly property color surfaceForeground: Qt.hsla(seedHue, 0.12, 0.12, 1)
    readonly property color outline: Qt.hsla(seedHue, 0.10, 0.48, 1)

    // App bars of pages pushed above the shell.
    readonly property int appBarTitleSize: 24

    // Navigation shell.
    readonly property int wideLayoutMinWidth: 650
    readonly property int contentMaxWidth: 500
    readonly property int pageAnimationDuration: 300
    readonly property color railLabel: "#757575"
    readonly property color tabInactive: "#9098A3"

    // Tool pages and their screen kit: keypads, converter rows, sheets, tiles.
    readonly property color pageBackground: "white"
    readonly property color secondaryText: "#9E9E9E"
    readonly property color faintBorder: "#0F000000"
    readonly property color divider: "#339E9E9E"
    readonly property color sheetHandle: "#E0E0E0"
    readonly property color keypadText: "#DD000000"
    readonly property color sideKeyGround: "#1A9E9E9E"
    readonly property color ripple: "#1A9E9E9E"
    readonly property color tileGradientStart: "#FFF3E0"
    readonly property color tileGradientEnd: "#FFE0B2"
    readonly property int pageMargin: 15
    readonly property int rippleDuration: 200
}
