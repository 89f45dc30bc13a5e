// SPDX-License-Identifier: MIT
import QtQuick
import Numbrix

// The "Currency" tab: the GST calculator and the currency converter as
// tiles on white. Each tap opens a fresh page, which registers a fresh
// controller; closing the page discards both.
MenuPage {
    id: menu

    // As for the tools menu: the grid follows the page's width, the top
    // margin the window's.
    property real windowWidth: Window.width
    readonly property var layout: MenuLayout.financeGrid(width, windowWidth)
    readonly property string iconRoot: "qrc:/assets/icons/material/filled/"
    // The pages the tiles open, in tile order, each built anew at every
    // opening. They are given by file, not as components of this view: the
    // shell rebuilds its tabs when its layout changes, and a page must not
    // lose its context with the view that opened it.
    readonly property var pages: [
        { name: "GstConverterScreen", url: Qt.resolvedUrl("GstConverterScreen.qml") },
        { name: "CurrencyConverterScreen", url: Qt.resolvedUrl("CurrencyConverterScreen.qml") }
    ]

    // Opens the tile's page unless a page is already open above the shell
    // (a second tap while the first page slides in). A stack not built yet
    // is built for it.
    function open(index) {
        const stack = AppNavigation.stack
        if ((stack && stack.depth > 1) || index < 0 || index >= pages.length)
            return null
        return AppNavigation.push(pages[index].url, pages[index].name)
    }

    objectName: "currencyMenuView"
    color: Theme.pageBackground
    heading: "Currency Tools"
    subtitle: "Quick access to GST and currency conversion"
    entries: [
        { title: "GST", icon: iconRoot + "percent.svg" },
        { title: "Currency", icon: iconRoot + "currency_exchange.svg" }
    ]
    columns: layout.columns
    compact: layout.compact
    tileRatio: layout.tileRatio
    gap: layout.gap
    sideMargin: layout.sideMargin
    topMargin: layout.topMargin
    bottomMargin: layout.bottomMargin
    Accessible.role: Accessible.Pane
    Accessible.name: "Currency"

    onEntryActivated: index => menu.open(index)
}
