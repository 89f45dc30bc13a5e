// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import QtTest
import Numbrix

// The shared screen pieces on their own: the menu grid's breakpoints, the
// shared keypad's layout and keys, the tool page and the bottom sheet.
Item {
    id: root
    width: 980
    height: 760

    Component {
        id: menuComponent
        MenuScreen {}
    }
    Component {
        id: keypadComponent
        CommonCalculator {}
    }
    Component {
        id: keyComponent
        CalculatorKey { label: "5"; width: 80; height: 80; inset: 10 }
    }
    Component {
        id: pageComponent
        ToolPage { title: "Sample" }
    }
    Component {
        id: sheetComponent
        BottomSheet {
            title: "Pick"
            heightShare: 0.5
            body: Item {}
        }
    }

    TestCase {
        name: "ScreenKit"
        when: windowShown

        function tilesOf(menu) {
            const grid = findChild(menu, "menuGrid")
            const tiles = []
            for (const entry of MenuScreens.entries) {
                const tile = findChild(grid, "tile:" + entry.title)
                if (tile)
                    tiles.push(tile)
            }
            return tiles
        }

        // The page as wide as the window (the narrow layout), then pages in
        // the wide layout's 500-pixel column.
        function test_menuGridFollowsThePageWidth_data() {
            return [
                { tag: "359", width: 359, columns: 2, compact: true, top: 80 },
                { tag: "360", width: 360, columns: 3, compact: true, top: 80 },
                { tag: "419", width: 419, columns: 3, compact: true, top: 80 },
                { tag: "420", width: 420, columns: 3, compact: false, top: 80 },
                { tag: "639", width: 639, columns: 3, compact: false, top: 80 },
                { tag: "640", width: 640, columns: 4, compact: false, top: 80 },
                { tag: "649", width: 649, columns: 4, compact: false, top: 80 },
                { tag: "650", width: 650, columns: 4, compact: false, top: 20 },
                { tag: "979", width: 979, columns: 4, compact: false, top: 20 },
                { tag: "980", width: 980, columns: 5, compact: false, top: 20 },
                { tag: "500 column, window 650", width: 500, window: 650, columns: 3,
                  compact: false, top: 20 },
                { tag: "500 column, window 980", width: 500, window: 980, columns: 3,
                  compact: false, top: 20 }
            ]
        }

        function test_menuGridFollowsThePageWidth(data) {
            const menu = createTemporaryObject(menuComponent, root,
                { windowWidth: data.window || data.width, width: data.width, height: 700 })
            waitForRendering(menu)
            const tiles = tilesOf(menu)
            verify(tiles.length >= data.columns)
            const firstRowY = tiles[0].parent.y
            compare(tiles.filter(tile => tile.parent.y === firstRowY).length, data.columns)
            compare(tiles[0].compact, data.compact)
            fuzzyCompare(tiles[0].width / tiles[0].height, data.compact ? 0.92 : 1.03, 0.001)
            compare(findChild(tiles[0], "tileCircle").width, data.compact ? 44 : 50)
            compare(findChild(tiles[0], "tileIcon").width, data.compact ? 22 : 28)
            compare(findChild(tiles[0], "tileTitle").font.pixelSize, data.compact ? 11 : 12)
            compare(findChild(menu, "menuHeading").parent.y, data.top)
            // 14 between tiles, 20 at the sides.
            fuzzyCompare(tiles[1].parent.x - tiles[0].parent.x - tiles[0].width, 14, 0.001)
            compare(findChild(menu, "menuGrid").x, 20)
        }

        function test_tileTitlesTakeAtMostTwoLines() {
            const menu = createTemporaryObject(menuComponent, root,
                { windowWidth: 560, width: 300, height: 700 })
            waitForRendering(menu)
            for (const tile of tilesOf(menu)) {
                const title = findChild(tile, "tileTitle")
                verify(title.lineCount <= 2, tile.text)
            }
        }

        function test_commonKeypadLayout_data() {
            return [
                { tag: "300 high: compact", width: 400, height: 300, side: 52, gap: 12 },
                { tag: "320 high", width: 400, height: 320, side: 60, gap: 20 },
                { tag: "narrow", width: 150, height: 330, side: 60, gap: 20 }
            ]
        }

        function test_commonKeypadLayout(data) {
            const keypad = createTemporaryObject(keypadComponent, root,
                { width: data.width, height: data.height })
            waitForRendering(keypad)
            const clear = findChild(keypad, "key:AC")
            const backspace = findChild(keypad, "key:⌫")
            compare(clear.width, data.side)
            compare(backspace.y - clear.y - clear.height, data.gap)
            compare(clear.x, keypad.layout.gridWidth + 10)
            verify(keypad.layout.gridWidth >= 120)
            compare(findChild(keypad, "key:7").width, keypad.layout.cellWidth)
        }

        function test_commonKeypadKeys() {
            const keypad = createTemporaryObject(keypadComponent, root, { width: 400, height: 300 })
            const pressed = []
            keypad.keyPressed.connect(key => pressed.push(key))
            let cleared = 0
            let erased = 0
            keypad.clearPressed.connect(() => ++cleared)
            keypad.backspacePressed.connect(() => ++erased)
            for (const label of ["7", "0", "."])
                mouseClick(findChild(keypad, "key:" + label))
            findChild(keypad, "key:4").Accessible.pressAction()
            mouseClick(findChild(keypad, "key:AC"))
            findChild(keypad, "key:⌫").Accessible.pressAction()
            compare(pressed, ["7", "0", ".", "4"])
            compare([cleared, erased], [1, 1])
            verify(!findChild(keypad, "key: "), "the blank cell has no key")
            const digit = findChild(keypad, "key:7")
            verify(Qt.colorEqual(findChild(digit, "keyText").color, "#DD000000"))
            compare(findChild(digit, "keyText").font.pixelSize, 22)
            compare(digit.Accessible.name, "seven")
            const clear = findChild(keypad, "key:AC")
            verify(Qt.colorEqual(findChild(clear, "keyText").color, "#FF9800"))
            // A side key is a rounded box; its disc draws nothing.
            verify(Qt.colorEqual(findChild(clear, "keyBox").color, "#1A9E9E9E"))
            verify(Qt.colorEqual(clear.discColor, "transparent"))
            compare(findChild(keypad, "key:⌫").Accessible.name, "backspace")
        }

        // A key clicks when released over itself, shows pressed only while
        // held over itself, and counts each press of a quick double tap.
        function test_keyPressGestures_data() {
            return [
                { tag: "click", moves: [], release: [40, 40], clicks: 1 },
                { tag: "released off the key", moves: [[120, 40]], release: [120, 40], clicks: 0 },
                { tag: "slid off and back", moves: [[120, 40], [45, 45]], release: [45, 45], clicks: 1 },
                { tag: "released in the corner", moves: [], release: [2, 2], clicks: 1 },
            ]
        }

        function test_keyPressGestures(data) {
            const key = createTemporaryObject(keyComponent, root)
            let clicks = 0
            key.clicked.connect(() => ++clicks)
            mousePress(key, 40, 40)
            verify(key.pressed, "held over the key")
            for (const [x, y] of data.moves) {
                mouseMove(key, x, y)
                compare(key.pressed, x < key.width && y < key.height, "held at " + x + "," + y)
            }
            mouseRelease(key, data.release[0], data.release[1])
            verify(!key.pressed)
            compare(clicks, data.clicks)
        }

        function test_keyQuickTapsAndDisabled() {
            const key = createTemporaryObject(keyComponent, root)
            let clicks = 0
            key.clicked.connect(() => ++clicks)
            mouseDoubleClickSequence(key)
            compare(clicks, 2, "each tap of a double tap")
            mouseClick(key, 40, 40, Qt.RightButton)
            compare(clicks, 2, "the right button does nothing")
            mousePress(key, 40, 40)
            key.enabled = false
            verify(!key.pressed, "disabling lets go of the key")
            mouseRelease(key, 40, 40)
            mouseClick(key)
            compare(clicks, 2, "a disabled key does not click")
            // The round ground is the circle inside the inset; a box key's
            // ground is its box, and the key paints no disc.
            compare([key.groundWidth, key.groundRadius], [60, 30])
            key.cornerRadius = 8
            compare([key.groundWidth, key.groundRadius], [60, 8])
            verify(Qt.colorEqual(key.discColor, "transparent"))
            verify(findChild(key, "keyBox"), "a box key builds its box")
        }

        function test_toolPageMargins() {
            const page = createTemporaryObject(pageComponent, root, { width: 500, height: 600 })
            const body = findChild(page, "toolPageBody")
            const bar = findChild(page, "appBarTitle")
            compare(bar.text, "Sample")
            verify(bar.font.bold)
            compare(body.x, 15)
            compare(page.width - body.x - body.width, 15)
            compare(page.height - body.y - body.height, 15)
        }

        function test_bottomSheetDismissals() {
            const sheet = createTemporaryObject(sheetComponent, root)
            let dismissed = 0
            sheet.dismissed.connect(() => ++dismissed)
            sheet.open()
            tryCompare(sheet, "opened", true)
            compare(findChild(sheet.contentItem, "sheetTitle").text, "Pick")
            const handle = findChild(sheet.contentItem, "sheetHandle")
            compare([handle.width, handle.height, handle.y], [40, 4, 10])
            compare(findChild(sheet.contentItem, "sheetDivider").width, 350)
            compare(findChild(sheet.contentItem, "sheetClose").Accessible.name, "Close")
            findChild(sheet.contentItem, "sheetClose").Accessible.pressAction()
            tryCompare(sheet, "visible", false)
            compare(dismissed, 1)
            sheet.open()
            tryCompare(sheet, "opened", true)
            sheet.finish()
            tryCompare(sheet, "visible", false)
            compare(dismissed, 1, "a choice is no dismissal")
        }
    }
}
