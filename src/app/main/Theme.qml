// SPDX-License-Identifier: MIT
pragma Singleton
import QtQuick

// The one home of the colours, the font family and the sizes that recur
// across the screens. Colours are literals, translucent ones as #AARRGGBB:
// a Qt.rgba() or Qt.hsla() call would run script and build the colour value
// type's wrapper while the first frame is made.
QtObject {
    // The seed colour: the active row, the selected option, tab and unit.
    readonly property color accent: "#FF9800"
    readonly property color background: "#F6F7F9"
    readonly property string fontFamily: "Poppins"
    readonly property color textColor: "black"

    // App bars of pages pushed above the shell.
    readonly property int appBarTitleSize: 24

    // Navigation shell.
    readonly property int contentMaxWidth: 500
    readonly property int pageAnimationDuration: 300
    readonly property color railLabel: "#757575"
    // The rail's selected pill: the seed's hue, pale (saturation 70 %,
    // lightness 90 %).
    readonly property color railSelection: "#F7E9D4"
    readonly property color tabInactive: "#9098A3"
    // The rail's and the floating tab bar's cards, their shadows and edges,
    // and the hover tint of a rail destination.
    readonly property color surface: "white"
    readonly property color railShadow: "#14000000"
    // The rail's edge is 5 % black on the white rail, given as the opaque
    // colour that makes: the software renderer blends a translucent fill as
    // tall as the window on a pool of threads it starts for it.
    readonly property color railEdge: "#F2F2F2"
    readonly property color hoverTint: "#0D000000"
    readonly property color tabBarShadow: "#17000000"
    readonly property color tabBarBorder: "#0F000000"
    // The offline notice's background.
    readonly property color snackbarBackground: "#599E9E9E"

    // Tool pages and their screen kit: keypads, converter rows, sheets, tiles.
    // The calculators' history lines are secondary text too.
    readonly property color pageBackground: "white"
    readonly property color secondaryText: "#9E9E9E"
    // Paragraphs of the information pages.
    readonly property color bodyText: "#555555"
    readonly property color faintBorder: "#0F000000"
    readonly property color divider: "#339E9E9E"
    readonly property color sheetHandle: "#E0E0E0"
    readonly property color keypadText: "#DD000000"
    readonly property color sideKeyGround: "#1A9E9E9E"
    readonly property color tileGradientStart: "#FFF3E0"
    readonly property color tileGradientEnd: "#FFE0B2"
    readonly property color tileShadow: "#0F000000"
    // GST rate chips not selected (the selected one is the accent).
    readonly property color chipGround: "#EEEEEE"
    readonly property int pageMargin: 15

    // Every key's press ripple.
    readonly property color ripple: "#1A9E9E9E"
    readonly property int rippleDuration: 200

    // Calculator screens: the keys' ground (white; the "=" key's text on the
    // accent), the tint of a switched-on key, the line between display and
    // keypad.
    readonly property color keyGround: "white"
    readonly property color textOnAccent: "white"
    readonly property color accentTint: "#33FF9800"
    readonly property color separator: "#1A000000"
}
