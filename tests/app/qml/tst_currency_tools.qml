// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import QtTest
import Numbrix

// The Currency tab inside the real frame: the finance menu, the currency
// converter with its picker, the GST calculator, and their lifetime.
Item {
    id: root
    width: 980
    height: 760

    Component {
        id: frameComponent
        MyApp {}
    }

    TestCase {
        id: testCase
        name: "CurrencyTools"
        when: windowShown

        readonly property var navigation: Controllers.get("NavBarController")
        readonly property color orange: "#FF9800"
        property var frame: null

        function setWidth(width) {
            root.Window.window.width = width
            root.width = width
        }

        function init() {
            navigation.onPageChanged(0)
            setWidth(980)
            frame = createTemporaryObject(frameComponent, root)
            verify(frame)
            waitForRendering(frame)
        }

        // Every case leaves the shell as it found it: no page above it, no
        // page-bound controller left.
        function cleanup() {
            while (frame && frame.pages.depth > 1) {
                AppNavigation.pop()
                tryCompare(frame.pages, "busy", false)
            }
            tryCompare(PageTracker, "depth", 0)
            setWidth(980)
        }

        function openMenu() {
            navigation.changePage(2)
            tryVerify(() => findChild(frame, "currencyMenuView") !== null)
            const menu = findChild(frame, "currencyMenuView")
            tryVerify(() => findChild(menu, "tile:Currency") !== null)
            // Settled: the narrow layout's pager has stopped sliding.
            tryVerify(() => {
                const at = menu.mapToItem(frame, 0, 0)
                return at.x >= 0 && at.x + menu.width <= frame.width + 0.5
            })
            return menu
        }

        function openTool(title) {
            const tile = findChild(openMenu(), "tile:" + title)
            verify(tile, "tile " + title)
            mouseClick(tile)
            tryCompare(frame.pages, "busy", false)
            compare(frame.pages.depth, 2)
            const page = frame.pages.currentItem
            compare(findChild(page, "appBarTitle").text, title)
            tryVerify(() => findChild(page, "calculator_keyboard_focus").activeFocus, 5000,
                      "the page's keyboard listener has the focus")
            return page
        }

        function goBack(page) {
            mouseClick(findChild(page, "backButton"))
            tryCompare(frame.pages, "busy", false)
            compare(frame.pages.depth, 1)
        }

        function row(page, index) {
            const item = findChild(page, "currencyRow" + index)
            verify(item, "row " + index)
            return item
        }

        // What a row shows: code, sign, amount, name.
        function shown(page, index) {
            const item = row(page, index)
            return [findChild(item, "unitSymbol").text, findChild(item, "rowValuePrefix").text,
                    findChild(item, "rowValue").text, findChild(item, "rowUnitName").text]
        }

        function openPicker(page, index) {
            mouseClick(findChild(row(page, index), "unitButton"))
            tryCompare(page.picker, "opened", true)
            return page.picker
        }

        function searchField(picker) {
            return findChild(picker.bodyItem, "currencySearch")
        }

        function listOf(picker) {
            return findChild(picker.bodyItem, "currencyList")
        }

        function entry(picker, code) {
            const list = listOf(picker)
            for (let i = 0; i < list.count; ++i) {
                list.positionViewAtIndex(i, ListView.Contain)
                const item = findChild(list, "currency:" + code)
                if (item)
                    return item
            }
            return null
        }

        function listedCodes(picker) {
            const model = listOf(picker).model
            const codes = []
            for (let i = 0; i < model.count; ++i)
                codes.push(model.get(i).code)
            return codes
        }

        function type(text) {
            for (const ch of text) {
                if (ch === ".")
                    keyClick(Qt.Key_Period)
                else if (ch >= "0" && ch <= "9")
                    keyClick(Qt.Key_0 + Number(ch))
                else
                    keyClick(ch)
            }
        }

        function test_financeMenu() {
            const menu = openMenu()
            compare(findChild(menu, "menuHeading").text, "Currency Tools")
            compare(findChild(menu, "menuSubtitle").text, "Quick access to GST and currency conversion")
            verify(Qt.colorEqual(menu.color, "white"))
            compare(menu.entries.map(entry => entry.title), ["GST", "Currency"])
            const gst = findChild(menu, "tile:GST")
            const currency = findChild(menu, "tile:Currency")
            verify(gst.mapToItem(menu, 0, 0).x < currency.mapToItem(menu, 0, 0).x,
                   "GST first, side by side")
            compare(gst.Accessible.name, "GST")
            for (const tile of [gst, currency])
                verify(findChild(tile, "tileIcon").status !== Image.Error)
            // In the wide layout the page is the shell's 500-pixel column.
            compare(menu.width, 500)
            compare(menu.columns, 2)
            compare(menu.topMargin, 20)
            compare(menu.compact, false)
        }

        function test_financeMenuFollowsTheWindow_data() {
            return [
                { tag: "560", width: 560, columns: 2, compact: false, top: 80 },
                { tag: "400", width: 400, columns: 2, compact: true, top: 80 },
                { tag: "340", width: 340, columns: 1, compact: true, top: 80 }
            ]
        }

        function test_financeMenuFollowsTheWindow(data) {
            setWidth(data.width)
            const menu = openMenu()
            tryCompare(menu, "columns", data.columns)
            compare(menu.compact, data.compact)
            compare(menu.topMargin, data.top)
            fuzzyCompare(menu.tileRatio, data.compact ? 1.02 : 1.12, 1e-9)
            const tile = findChild(menu, "tile:GST")
            fuzzyCompare(tile.width / tile.height, menu.tileRatio, 0.01)
            compare(tile.compact, data.compact)
        }

        function test_currencyDefaultsAndTheActiveRow() {
            const page = openTool("Currency")
            compare(shown(page, 0), ["AUD", "$", "1", "Australian Dollar"])
            compare(shown(page, 1), ["BDT", "৳", "65.2695", "Bangladeshi Taka"])
            compare(shown(page, 2), ["BRL", "R$", "2.9641", "Brazilian Real"])
            compare(findChild(page, "approximateNote").text, "Approximate")
            const value = index => findChild(row(page, index), "rowValue")
            const prefix = index => findChild(row(page, index), "rowValuePrefix")
            verify(Qt.colorEqual(value(0).color, orange))
            verify(Qt.colorEqual(prefix(0).color, orange), "the sign takes the amount's colour")
            verify(Qt.colorEqual(value(1).color, "black"))
            compare(prefix(0).font.pixelSize, value(0).font.pixelSize)
            verify(prefix(0).font.bold && value(0).font.bold)
            compare(findChild(row(page, 0), "unitButton").width, 100)
            verify(findChild(row(page, 0), "unitSymbol").font.bold)

            // A tap on the amount block activates the row; the next digit
            // replaces its amount.
            mouseClick(value(2))
            compare(page.controller.activeRow, 2)
            verify(Qt.colorEqual(value(2).color, orange))
            verify(Qt.colorEqual(value(0).color, "black"))
            type("7")
            compare(value(2).text, "7")

            // The currency button opens the picker without activating its row.
            openPicker(page, 1)
            compare(page.controller.activeRow, 2)
            keyClick(Qt.Key_Escape)
            tryCompare(page.picker, "visible", false)
        }

        function test_keypadAndKeyboard() {
            const page = openTool("Currency")
            const controller = page.controller
            for (const label of ["1", "2", "."])
                mouseClick(findChild(page, "key:" + label))
            compare(controller.input, "12.")
            mouseClick(findChild(page, "key:⌫"))
            compare(controller.input, "12")
            keyClick(Qt.Key_5, Qt.KeypadModifier)
            keyClick(Qt.Key_Comma, Qt.KeypadModifier)   // the keypad's decimal key in many layouts
            compare(controller.input, "125.")
            keyClick(Qt.Key_Delete)
            compare(controller.input, "0")
            type("9")
            keyClick(Qt.Key_Escape)
            compare(controller.input, "0")
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_Return)
            compare(controller.input, "0", "other keys pass on")
            mouseClick(findChild(page, "key:AC"))
            compare(shown(page, 1)[2], "0.0000")

            // White round keys inside the 10-pixel inset; the side keys
            // 14 apart, pale with orange labels.
            const keypad = findChild(page, "keypad")
            const zero = findChild(keypad, "key:0")
            verify(Qt.colorEqual(zero.discColor, "white"))
            verify(zero.mapToItem(keypad, 0, zero.height).y <= keypad.height - 10 + 0.5)
            const clear = findChild(keypad, "key:AC")
            const back = findChild(keypad, "key:⌫")
            fuzzyCompare(back.y - (clear.y + clear.height), 14, 0.01)
            verify(Qt.colorEqual(findChild(clear, "keyText").color, orange))
            compare(keypad.layout.spacing, keypad.height >= 300 ? 12 : 8)
        }

        function test_pickerChoices_data() {
            return [
                { tag: "another row's currency", code: "BDT", closes: false,
                  rows: ["AUD", "BDT", "BRL"], amounts: ["100", "6526.9461", "296.4072"] },
                { tag: "the row's own currency", code: "AUD", closes: true,
                  rows: ["AUD", "BDT", "BRL"], amounts: ["100", "6526.9461", "296.4072"] },
                { tag: "a new currency", code: "EUR", closes: true,
                  rows: ["EUR", "BDT", "BRL"], amounts: ["100", "12674.4186", "575.5814"] }
            ]
        }

        function test_pickerChoices(data) {
            const page = openTool("Currency")
            type("100")
            const picker = openPicker(page, 0)
            fuzzyCompare(picker.height, root.height * 0.7, 1)
            verify(!findChild(picker.contentItem, "sheetTitle").visible, "no header: search first")
            const item = entry(picker, data.code)
            verify(item, data.code)
            mouseClick(item)
            if (data.closes) {
                tryCompare(picker, "visible", false)
                verify(!page.selectionError.visible)
                tryVerify(() => findChild(page, "calculator_keyboard_focus").activeFocus)
            } else {
                tryCompare(page.selectionError, "opened", true)
                compare(page.selectionError.title, "Selection Error")
                compare(page.selectionError.message,
                        "This currency is already selected in another row.")
                verify(picker.opened, "the sheet stays open")
            }
            compare([0, 1, 2].map(i => shown(page, i)[0]), data.rows)
            compare([0, 1, 2].map(i => shown(page, i)[2]), data.amounts)
            if (picker.opened) {
                keyClick(Qt.Key_Escape)
                tryCompare(picker, "visible", false)
            }
        }

        function test_pickerSearch() {
            const page = openTool("Currency")
            const picker = openPicker(page, 0)
            const field = searchField(picker)
            compare(field.placeholderText, "Search currency")
            tryVerify(() => field.activeFocus, 5000, "keys go to the search field")
            compare(listedCodes(picker).length, 33)
            // The rows' currencies are orange in the list, the others black.
            verify(Qt.colorEqual(findChild(entry(picker, "BRL"), "currencyCode").color, orange))
            verify(Qt.colorEqual(findChild(entry(picker, "GBP"), "currencyName").color, "black"))

            type("dol")
            compare(field.text, "dol")
            compare(page.controller.searchText, "dol")
            compare(listedCodes(picker), ["AUD", "CAD", "HKD", "NZD", "SGD", "USD"])
            compare(page.controller.input, "1", "the digits did not reach the keypad")
            verify(Qt.colorEqual(findChild(entry(picker, "AUD"), "currencyName").color, orange))
            compare(entry(picker, "USD").Accessible.name, "United States Dollar USD")

            keyClick(Qt.Key_A, Qt.ControlModifier)
            keyClick(Qt.Key_Backspace)
            compare(page.controller.searchText, "")
            compare(listedCodes(picker).length, 33)

            // A huge paste: the field keeps what it can, the controller the same.
            field.insert(0, "x".repeat(100000))
            verify(field.text.length > 1000)
            compare(page.controller.searchText, field.text)
            compare(listedCodes(picker), [])
            keyClick(Qt.Key_A, Qt.ControlModifier)
            keyClick(Qt.Key_Backspace)

            // Nothing matches: an empty list, and the sheet still closes.
            type("zz9")
            compare(listedCodes(picker), [])
            compare(page.controller.input, "1")
            keyClick(Qt.Key_Escape)
            tryCompare(picker, "visible", false)
            compare(page.controller.searchText, "zz9", "kept until the next opening")

            // Each opening starts with an empty search and the whole list.
            openPicker(page, 2)
            compare(searchField(picker).text, "")
            compare(listedCodes(picker).length, 33)
            keyClick(Qt.Key_Escape)
            tryCompare(picker, "visible", false)
        }

        function test_pickerDismissedChangesNothing_data() {
            return [
                { tag: "escape", how: "escape" },
                { tag: "tap outside", how: "outside" },
                { tag: "drag down", how: "drag" }
            ]
        }

        function test_pickerDismissedChangesNothing(data) {
            const page = openTool("Currency")
            type("42")
            const controller = page.controller
            const before = [0, 1, 2].map(i => shown(page, i)).concat([controller.activeRow])
            const picker = openPicker(page, 1)
            if (data.how === "escape") {
                keyClick(Qt.Key_Escape)
            } else if (data.how === "outside") {
                mouseClick(root, root.width / 2, 20)
            } else {
                const handle = findChild(picker.contentItem, "sheetDragArea")
                mouseDrag(handle, handle.width / 2, 10, 0, picker.height * 0.5, Qt.LeftButton,
                          Qt.NoModifier, 20)
            }
            tryCompare(picker, "visible", false)
            compare([0, 1, 2].map(i => shown(page, i)).concat([controller.activeRow]), before)
            tryVerify(() => findChild(page, "calculator_keyboard_focus").activeFocus)
            type("1")
            compare(controller.input, "421")
        }

        function test_freshControllerAtEveryOpening_data() {
            return [
                { tag: "currency", title: "Currency" },
                { tag: "GST", title: "GST" }
            ]
        }

        function test_freshControllerAtEveryOpening(data) {
            let page = openTool(data.title)
            compare(PageTracker.depth, 1)
            let controller = page.controller
            verify(controller)
            type("9")
            if (data.title === "Currency")
                controller.selectCurrency(2, "EUR")
            else
                controller.selectGST(28)
            // A guarded reference: it turns null when the controller is deleted.
            const watch = Qt.createQmlObject("import QtQml; QtObject { property QtObject held }",
                                            testCase)
            watch.held = controller
            goBack(page)
            tryCompare(PageTracker, "depth", 0)
            tryCompare(watch, "held", null)
            watch.destroy()

            page = openTool(data.title)
            verify(page.controller !== controller)
            if (data.title === "Currency") {
                compare(shown(page, 0), ["AUD", "$", "1", "Australian Dollar"])
                compare(shown(page, 2)[0], "BRL")
            } else {
                compare(page.controller.amount, "0")
                compare(page.controller.selectedRate, 5)
            }
        }

        function test_pageClosedUnderAnOpenPicker() {
            const page = openTool("Currency")
            const picker = openPicker(page, 0)
            type("eu")
            AppNavigation.pop()
            tryCompare(frame.pages, "busy", false)
            tryCompare(PageTracker, "depth", 0)
            compare(frame.pages.depth, 1)
            // A new opening is whole again.
            const again = openTool("Currency")
            compare(shown(again, 0)[0], "AUD")
            verify(!again.picker.visible)
        }

        function test_shellLayoutChangeUnderAnOpenPage() {
            setWidth(560)
            const page = openTool("Currency")
            type("3")
            for (const width of [980, 560, 980]) {
                setWidth(width)
                waitForRendering(frame)
                compare(frame.pages.currentItem, page)
                compare(findChild(page, "appBarTitle").text, "Currency")
                type("3")
                compare(shown(page, 0)[2], page.controller.input)
            }
            compare(page.controller.input, "3333")
            goBack(page)
        }

        function test_tenThousandDigits() {
            const page = openTool("Currency")
            for (let i = 0; i < 10000; ++i)
                page.controller.addNumber(String(1 + i % 9))
            const value = findChild(row(page, 0), "rowValue")
            compare(value.text.length, 10000)
            verify(value.truncated, "cut with an ellipsis")
            compare(value.lineCount, 1)
            compare(findChild(row(page, 1), "rowValue").text, "Infinity", "beyond a double's range")
            keyClick(Qt.Key_Backspace)
            compare(page.controller.input.length, 9999)
            goBack(page)

            const gst = openTool("GST")
            for (let i = 0; i < 10000; ++i)
                gst.controller.addNumber(String(1 + i % 9))
            const price = findChild(findChild(gst, "originalPriceLine"), "lineValue")
            verify(price.truncated)
            compare(price.lineCount, 1)
        }

        function test_gstDefaultsAndTyping() {
            const page = openTool("GST")
            const value = name => findChild(findChild(page, name), "lineValue").text
            compare(value("originalPriceLine"), "0")
            compare(value("finalPriceLine"), "0")
            compare(findChild(page, "halfGstLine").text, "CGST/SGST: 0")
            const chips = ["3%", "5%", "12%", "18%", "28%"].map(text => findChild(page, "chip:" + text))
            chips.forEach(chip => verify(chip))
            for (let i = 1; i < chips.length; ++i)
                verify(chips[i].x > chips[i - 1].x, "chips in rate order")
            const selected = chips.filter(chip => chip.Accessible.checked).map(chip => chip.text)
            compare(selected, ["5%"])
            verify(Qt.colorEqual(chips[1].background.color, orange))
            verify(!Qt.colorEqual(chips[0].background.color, orange))
            verify(Qt.colorEqual(chips[1].contentItem.color, "white"))
            verify(Qt.colorEqual(chips[0].contentItem.color, "black"))

            type("1000")
            mouseClick(chips[3])
            compare(value("originalPriceLine"), "1000")
            compare(value("finalPriceLine"), "1,180")
            compare(findChild(page, "halfGstLine").text, "CGST/SGST: 90")
            verify(chips[3].Accessible.checked && !chips[1].Accessible.checked)
            verify(findChild(findChild(page, "finalPriceLine"), "lineValue").font.pixelSize
                   > findChild(findChild(page, "originalPriceLine"), "lineValue").font.pixelSize)

            // "." goes to addDot: a second one is ignored, from the keypad
            // and from the keyboard alike.
            keyClick(Qt.Key_Escape)
            mouseClick(findChild(page, "key:."))
            keyClick(Qt.Key_Period)
            keyClick(Qt.Key_Comma, Qt.KeypadModifier)
            compare(page.controller.amount, "0.")
            mouseClick(findChild(page, "key:5"))
            compare(page.controller.amount, "0.5")
            mouseClick(findChild(page, "key:AC"))
            compare(page.controller.amount, "0")
            compare(page.controller.selectedRate, 18, "clearing keeps the rate")
            keyClick(Qt.Key_Delete)
            type("99.99")
            mouseClick(chips[1])
            compare(value("finalPriceLine"), "104.9895")
            compare(findChild(page, "halfGstLine").text, "CGST/SGST: 2.49975")
            keyClick(Qt.Key_Backspace)
            compare(page.controller.amount, "99.9")
        }

        function test_gstChipsWrapWhenNarrow() {
            setWidth(320)
            const page = openTool("GST")
            const first = findChild(page, "chip:3%")
            const last = findChild(page, "chip:28%")
            tryVerify(() => last.y > first.y, 5000, "the chips wrap onto a second line")
            const keypad = findChild(page, "keypad")
            verify(keypad.height >= 220 && keypad.height <= 340)
        }
    }
}
