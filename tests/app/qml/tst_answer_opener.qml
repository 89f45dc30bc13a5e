// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import QtTest
import Numbrix

// Answers of the desktop's search opened in the real frame: the calculator
// tab or the converter's page, from whatever was shown, and nothing at all
// for a query without an answer.
Item {
    id: root
    width: 980
    height: 760

    Component {
        id: frameComponent
        MyApp {}
    }

    TestCase {
        name: "AnswerOpener"
        when: windowShown

        readonly property var navigation: Controllers.get("NavBarController")
        property var frame: null

        function init() {
            navigation.onPageChanged(0)
            navigation.changeCalculator("standard")
            setWidth(980)
            frame = createTemporaryObject(frameComponent, root)
            verify(frame)
            waitForRendering(frame)
        }

        function cleanup() {
            while (frame && frame.pages.depth > 1) {
                AppNavigation.pop()
                tryCompare(frame.pages, "busy", false)
            }
            tryCompare(PageTracker, "depth", 0)
        }

        function setWidth(width) {
            root.Window.window.width = width
            root.width = width
        }

        function settle() {
            tryCompare(frame.pages, "busy", false)
        }

        function calculator() {
            return Controllers.get("CalculatorController")
        }

        // What the page on top shows: its title and both rows' values and
        // units, read from its controller.
        function converterPage() {
            const page = frame.pages.currentItem
            const controller = page.controller
            return { title: page.title, from: controller.fromUnitSymbol,
                     first: controller.firstRowText, to: controller.toUnitSymbol,
                     second: controller.secondRowText }
        }

        // What the screen shows now, to compare before and after a refusal.
        function snapshot() {
            const top = frame.pages.currentItem
            return JSON.stringify({
                depth: frame.pages.depth, top: top === frame.shell ? "shell" : top.objectName,
                tab: navigation.selectedIndex, kind: navigation.calculatorKind,
                expression: calculator().expression, result: calculator().result,
                history: calculator().history.lines, settings: fakeSettings.writeCount
            })
        }

        function test_aCalculationOpensInTheStandardCalculator() {
            navigation.changePage(2)
            navigation.changeCalculator("scientific")
            for (const key of ["1", "+", "1", "="])
                calculator().onButtonClick(key)
            verify(AnswerOpener.open("12*3+4"))
            compare(navigation.selectedIndex, 0)
            compare(navigation.calculatorKind, "standard")
            compare(calculator().expression, "12×3+4")
            compare(calculator().result, "40")  // the live preview
            compare(calculator().resultShown, false)
            compare(calculator().history.lines.slice(-2), ["1+1", "= 2"], "the history stays")
            compare(frame.pages.depth, 1)
            verify(frame.shell.activeFocus, "the keys type into it")
        }

        function test_aConversionOpensItsConverterPage_data() {
            return [
                { tag: "length", query: "5 km in mi", tab: 1,
                  page: { title: "Length", from: "km", first: "5", to: "mi", second: "3.10685596" } },
                { tag: "temperature", query: "-40 C in F", tab: 1,
                  page: { title: "Temperature", from: "°C", first: "-40", to: "°F", second: "-40" } },
                { tag: "number system", query: "ff hex in dec", tab: 1,
                  page: { title: "Number System", from: "HEX", first: "FF", to: "DEC", second: "255" } }
            ]
        }

        function test_aConversionOpensItsConverterPage(data) {
            verify(AnswerOpener.open(data.query))
            settle()
            compare(frame.pages.depth, 2)
            compare(converterPage(), data.page)
            compare(navigation.selectedIndex, data.tab, "the tab the page belongs to")
            compare(PageTracker.depth, 1)
        }

        function test_theCurrencyConverterOpensWithBothCurrencies() {
            verify(AnswerOpener.open("100 USD in EUR"))
            settle()
            const page = frame.pages.currentItem
            compare(page.objectName, "currencyConverterScreen")
            compare(navigation.selectedIndex, 2)
            const rows = page.controller.rows
            compare([rows.get(0).code, rows.get(0).amount], ["USD", "100"])
            compare([rows.get(1).code, rows.get(1).amount], ["EUR", "86.0000"])
        }

        // The converters remember the units of an opened answer, as when
        // they are picked on screen.
        function test_theConverterRemembersTheUnits() {
            verify(AnswerOpener.open("3 ft in cm"))
            settle()
            compare(fakeSettings.value("fromUnit"), "ft")
            compare(fakeSettings.value("toUnit"), "cm")
            AnswerOpener.open("5 km in mi")
        }

        function test_thePageOfTheSameConverterStays() {
            verify(AnswerOpener.open("5 km in mi"))
            settle()
            const page = frame.pages.currentItem
            verify(AnswerOpener.open("2 mi in km"))
            compare(frame.pages.depth, 2)
            compare(frame.pages.currentItem, page)
            compare(frame.pages.busy, false, "nothing slides")
            compare(converterPage(), { title: "Length", from: "mi", first: "2", to: "km",
                                       second: "3.218688" })
            verify(AnswerOpener.open("100 USD in EUR"))
            settle()
            compare(frame.pages.depth, 2)
            const currency = frame.pages.currentItem
            verify(AnswerOpener.open("5 EUR in GBP"))
            compare(frame.pages.currentItem, currency)
            compare(currency.controller.rows.get(0).code, "EUR")
            compare(currency.controller.rows.get(1).code, "GBP")
            AnswerOpener.open("5 km in mi")
        }

        function test_pagesAndPopupsAboveTheShellClose() {
            verify(AnswerOpener.open("1 GB in MB"))
            settle()
            const page = frame.pages.currentItem
            mouseClick(findChild(findChild(page, "firstRow"), "unitButton"))
            tryCompare(page.picker, "opened", true)
            const picker = page.picker
            verify(AnswerOpener.open("7 ÷ 2"))
            compare(picker.opened, false)
            settle()
            compare(frame.pages.depth, 1)
            compare(PageTracker.depth, 0)
            compare(calculator().expression, "7÷2")
            tryVerify(() => frame.shell.activeFocus, 2000, "the keys are the calculator's again")
        }

        function test_theSettingsDrawerCloses() {
            setWidth(560)
            waitForRendering(frame)
            const drawer = findChild(frame, "settingsDrawer")
            verify(drawer)
            drawer.open()
            tryCompare(drawer, "position", 1)
            verify(AnswerOpener.open("2+2"))
            tryCompare(drawer, "visible", false)
            compare(calculator().expression, "2+2")
            const pager = findChild(frame, "pager")
            tryCompare(pager, "contentX", 0, 2000)
        }

        readonly property var queriesWithoutAnAnswer: [
            { tag: "words", query: "hello" },
            { tag: "a lone number", query: "42" },
            { tag: "parentheses", query: "(((((1+2)))))" },
            { tag: "deep parentheses", query: "(".repeat(50000) + "1" + ")".repeat(50000) },
            { tag: "100 000 characters", query: "1+".repeat(50000) },
            { tag: "a control character", query: "1+\u00012" },
            { tag: "a replacement character", query: "1+\ufffd" },
            { tag: "units of two tools", query: "5 km in kg" },
            { tag: "one currency twice", query: "5 USD in USD" },
            { tag: "a telephone number", query: "555-1234" },
            { tag: "empty", query: "" }
        ]

        // One page opened for all the queries: each must leave it, the
        // calculation typed meanwhile and the settings as they were.
        function test_aQueryWithoutAnAnswerChangesNothing() {
            verify(AnswerOpener.open("5 km in mi"))
            settle()
            for (const key of ["8", "×"])
                calculator().onButtonClick(key)
            const before = snapshot()
            for (const data of queriesWithoutAnAnswer) {
                verify(!AnswerOpener.open(data.query), data.tag)
                compare(snapshot(), before, data.tag)
                compare(frame.pages.busy, false, data.tag)
            }
        }
    }
}
