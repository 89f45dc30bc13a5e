// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import QtTest
import Numbrix

Item {
    id: root
    width: 980
    height: 760

    Component {
        id: standardComponent
        CalculatorView {}
    }
    Component {
        id: scientificComponent
        ScientificCalculator {}
    }

    TestCase {
        name: "CalculatorScreens"
        when: windowShown

        readonly property var standard: Controllers.get("CalculatorController")
        readonly property var scientific: Controllers.get("ScientificControllers")
        readonly property var navigation: Controllers.get("NavBarController")

        // The controllers live for the whole run: every case starts from an
        // empty display, no history, degrees and the first functions.
        function init() {
            standard.onButtonClick("AC")
            scientific.onButtonClick("AC")
            if (!scientific.isDegree)
                scientific.onButtonClick("deg")
            if (scientific.isSecondFunction)
                scientific.onButtonClick("2nd")
            navigation.onPageChanged(0)
            navigation.changeCalculator("standard")
        }

        function makeScreen(kind, width) {
            const screen = createTemporaryObject(
                kind === "scientific" ? scientificComponent : standardComponent, root,
                { width: width || 500, height: 760 })
            verify(screen)
            waitForRendering(screen)
            return screen
        }

        function key(screen, label) {
            const found = findChild(screen, "key:" + label)
            verify(found, "key " + label)
            return found
        }

        function click(screen, labels) {
            for (const label of labels)
                mouseClick(key(screen, label))
        }

        function line(screen, name) {
            return findChild(screen, name)
        }

        // The history lines the display shows, oldest first (all of them in
        // view in the tests that use this).
        function historyLines(screen) {
            const view = findChild(screen, "display")
            waitForRendering(view)
            const lines = []
            for (let i = 0; i < view.count; ++i) {
                const item = view.itemAtIndex(i)
                if (item)
                    lines.push(...entryLines(item))
                else
                    lines.push("<no item>")
            }
            return lines
        }

        // The two lines a history entry shows, top to bottom.
        function entryLines(entry) {
            const lines = []
            for (let i = 0; i < entry.children.length; ++i) {
                if (entry.children[i].objectName === "historyLine")
                    lines.push(entry.children[i].text)
            }
            return lines
        }

        // The history items that exist, wherever they are.
        function builtHistoryItems(view) {
            const items = []
            const children = view.contentItem.children
            for (let i = 0; i < children.length; ++i) {
                if (children[i].objectName === "historyEntry" && children[i].visible
                        && !children[i].pooled)
                    items.push(children[i])
            }
            return items
        }

        function test_multiplyAndEquals_data() {
            return [{ tag: "standard", kind: "standard", weight: Font.Medium },
                    { tag: "scientific", kind: "scientific", weight: Font.Bold }]
        }

        function test_multiplyAndEquals(data) {
            const screen = makeScreen(data.kind)
            const expression = line(screen, "expressionLine")
            const result = line(screen, "resultLine")
            compare(expression.text, "0")
            compare(result.text, "")
            compare(key(screen, "C").text, "AC")

            click(screen, ["1", "2", "×", "3"])
            compare(expression.text, "12×3")
            compare(expression.font.pixelSize, 35)
            compare(expression.font.weight, data.weight)
            compare(result.text, "= 36")
            compare(result.font.pixelSize, 22)
            verify(Qt.colorEqual(result.color, "black"))
            compare(key(screen, "C").text, "C")

            click(screen, ["="])
            verify(!expression.visible, "the expression line goes after =")
            compare(result.text, "36")
            compare(result.font.pixelSize, 30)
            verify(Qt.colorEqual(result.color, "#FF9800"))
            compare(result.Accessible.name, "36")
            compare(historyLines(screen), ["12×3", "= 36"])
        }

        function test_clearThenAllClear_data() {
            return [{ tag: "standard", kind: "standard" }, { tag: "scientific", kind: "scientific" }]
        }

        function test_clearThenAllClear(data) {
            const screen = makeScreen(data.kind)
            click(screen, ["4", "+", "5", "=", "7"])
            compare(key(screen, "C").text, "C")
            compare(key(screen, "C").Accessible.name, "clear")

            click(screen, ["C"])
            compare(line(screen, "expressionLine").text, "0")
            compare(line(screen, "resultLine").text, "")
            compare(historyLines(screen), ["4+5", "= 9"], "the first press keeps the history")
            compare(key(screen, "C").text, "AC")
            compare(key(screen, "C").Accessible.name, "all clear")

            click(screen, ["C"])
            compare(historyLines(screen), [])
        }

        // All clear (Delete) after a calculation empties the history: the short
        // display sits at the bottom again, above the keypad, with no binding
        // loop between the space above it and the lines' height.
        function test_allClearAfterACalculationKeepsTheLinesAtTheBottom_data() {
            return [{ tag: "standard", kind: "standard" }, { tag: "scientific", kind: "scientific" }]
        }

        function test_allClearAfterACalculationKeepsTheLinesAtTheBottom(data) {
            failOnWarning(/Binding loop/)
            const screen = makeScreen(data.kind)
            const display = findChild(screen, "display")
            const bottomOf = item => item.mapToItem(display, 0, item.height).y
            const expression = line(screen, "expressionLine")
            const result = line(screen, "resultLine")
            compare(bottomOf(result), display.height, "an empty display's lines sit at the bottom")
            click(screen, ["1", "2", "×", "3", "="])
            waitForRendering(screen)
            compare(bottomOf(result), display.height)
            compare(bottomOf(display.itemAtIndex(0)), result.mapToItem(display, 0, 0).y)
            screen.controller.onButtonClick("AC")  // what Delete and Escape send
            waitForRendering(screen)
            compare(historyLines(screen), [])
            compare(bottomOf(result), display.height, "back at the bottom")
            compare(bottomOf(expression), result.mapToItem(display, 0, 0).y)
            compare(expression.text, "0")
        }

        // A screen reader reads the display's children in the order the view
        // holds them: the history lines top to bottom, then expression and
        // result, also after lines were built, reused and scrolled.
        function readingOrder(display) {
            const texts = []
            const children = display.contentItem.children
            for (let i = 0; i < children.length; ++i) {
                const child = children[i]
                if (!child.visible)
                    continue
                if (child.objectName === "historyEntry" && !child.pooled) {
                    for (let j = 0; j < child.children.length; ++j) {
                        const line = child.children[j]
                        texts.push({ text: line.text, y: child.y + line.y })
                    }
                }
                else if (child === display.footerItem)
                    texts.push({ text: "<footer>", y: child.y })
            }
            return texts
        }

        function verifyTopToBottom(display) {
            const order = readingOrder(display)
            verify(order.length > 1)
            compare(order[order.length - 1].text, "<footer>", "the footer is read last")
            for (let i = 1; i < order.length; ++i)
                verify(order[i - 1].y < order[i].y, JSON.stringify(order))
        }

        function test_readingOrderIsTopToBottom() {
            const screen = makeScreen("standard")
            const display = findChild(screen, "display")
            click(screen, ["7", "+", "2"])
            tryVerify(() => readingOrder(display).length === 1)
            click(screen, ["="])
            tryVerify(() => readingOrder(display).length === 3)
            const order = readingOrder(display).map(entry => entry.text)
            compare(order, ["7+2", "= 9", "<footer>"])
            for (let i = 0; i < 15; ++i)
                click(screen, ["×", "3", "="])
            tryVerify(() => { verifyTopToBottom(display); return true })
            display.positionViewAtBeginning()
            waitForRendering(screen)
            display.positionViewAtEnd()
            waitForRendering(screen)
            tryVerify(() => readingOrder(display)[0].y >= 0)
            wait(50)
            verifyTopToBottom(display)
        }

        function test_historyLinesGoBackIntoTheCalculation_data() {
            return [{ tag: "standard", kind: "standard" }, { tag: "scientific", kind: "scientific" }]
        }

        // A click on a result line enters its value as if typed, a click on
        // an expression line makes it current; the entry's Press action (a
        // screen reader's default action) takes the value.
        function test_historyLinesGoBackIntoTheCalculation(data) {
            const screen = makeScreen(data.kind)
            const calculator = screen.controller
            const display = findChild(screen, "display")
            click(screen, ["1", "2", "×", "3", "=", "2", "+"])
            waitForRendering(screen)
            const entry = display.itemAtIndex(0)
            verify(entry)
            const lines = Array.from(entry.children).filter(child => child.objectName === "historyLine")
            compare(lines.map(l => l.text), ["12×3", "= 36"])

            mouseClick(lines[1])
            compare(calculator.expression, "2+36")
            compare(calculator.result, "38")
            mouseClick(lines[0])
            compare(calculator.expression, "12×3")
            compare(calculator.result, "36")
            compare(calculator.resultShown, false)
            click(screen, ["-"])
            entry.Accessible.pressAction()
            compare(calculator.expression, "12×3-36")
            compare(calculator.result, "0")
            compare(historyLines(screen), ["12×3", "= 36"], "the history is unchanged")
        }

        function test_historyKeepsTheNewestLinesInView() {
            const screen = makeScreen("standard")
            for (let i = 0; i < 12; ++i)
                click(screen, ["9", "×", "9", "="])
            const display = findChild(screen, "display")
            click(screen, ["5"])
            waitForRendering(screen)
            verify(display.contentHeight > display.height, "the history overflows the display")
            // The view moves to its end once the change is laid out, a turn
            // of the event loop later (which can come after the next frame).
            tryVerify(() => display.itemAtIndex(display.count - 1) !== null,
                      5000, "the newest line exists")
            const newest = display.itemAtIndex(display.count - 1)
            for (const item of [newest, line(screen, "expressionLine"),
                                line(screen, "resultLine")]) {
                const top = item.mapToItem(display, 0, 0).y
                verify(top >= 0 && top + item.height <= display.height + 0.5,
                       item.text + " is in view")
            }
            compare(entryLines(newest), ["9×9", "= 81"])
        }

        function test_longHistoryBuildsOnlyTheLinesInView() {
            const screen = makeScreen("standard")
            const calculator = screen.controller
            for (let i = 1; i <= 300; ++i) {
                for (const label of String(i) + "+1=")
                    calculator.onButtonClick(label)
            }
            const display = findChild(screen, "display")
            waitForRendering(screen)
            compare(display.count, 300)
            const built = builtHistoryItems(display).length
            verify(built > 0 && built < 60, built + " history items exist for 600 lines")
            tryVerify(() => display.itemAtIndex(display.count - 1) !== null, 5000,
                      "the newest line is built")
            compare(entryLines(display.itemAtIndex(display.count - 1)), ["300+1", "= 301"],
                    "the newest line is in view")

            // Scrolled to the top, the oldest lines are built and shown.
            display.positionViewAtBeginning()
            waitForRendering(screen)
            compare(entryLines(display.itemAtIndex(0)), ["1+1", "= 2"])
            verify(builtHistoryItems(display).length < 60)

            // A new calculation brings the view back to the end.
            click(screen, ["2", "+", "2", "="])
            tryVerify(() => display.itemAtIndex(display.count - 1) !== null
                      && entryLines(display.itemAtIndex(display.count - 1))[1] === "= 4")
        }

        function test_secondFunctionAndDegreeKeys() {
            const screen = makeScreen("scientific")
            const second = key(screen, "2nd")
            const degree = key(screen, "deg")
            verify(Qt.colorEqual(second.circleColor, "white"))
            verify(Qt.colorEqual(second.textColor, "black"))
            compare(degree.text, "deg")
            compare(degree.textSize, 20)
            compare(degree.textWeight, Font.DemiBold)
            verify(Qt.colorEqual(degree.circleColor, Theme.accentTint), "degrees are tinted")
            compare(key(screen, "√x").text, "√")
            compare(key(screen, "1/x").text, "¹/ₓ")

            click(screen, ["2nd"])
            compare(key(screen, "sin").text, "sin⁻¹")
            compare(key(screen, "cos").text, "cos⁻¹")
            compare(key(screen, "tan").Accessible.name, "inverse tangent")
            verify(Qt.colorEqual(second.circleColor, Theme.accentTint))
            verify(Qt.colorEqual(second.textColor, "#FF9800"))
            click(screen, ["sin"])
            compare(line(screen, "expressionLine").text, "asin(")

            click(screen, ["deg"])
            compare(degree.text, "rad")
            verify(Qt.colorEqual(degree.circleColor, "white"), "radians are not tinted")
            compare(scientific.isDegree, false)

            click(screen, ["C", "2nd", "sin", "√x", "1/x"])
            compare(key(screen, "sin").text, "sin")
            verify(line(screen, "expressionLine").text.indexOf("sin(sqrt(") >= 0,
                   line(screen, "expressionLine").text)
        }

        function test_keyLooks_data() {
            return [
                { tag: "standard digit", kind: "standard", label: "7", size: 24, color: "black", circle: "white", name: "seven" },
                { tag: "standard divide", kind: "standard", label: "÷", size: 24, color: "#FF9800", circle: "white", name: "divide" },
                { tag: "standard backspace", kind: "standard", label: "⌫", size: 24, color: "#FF9800", circle: "white", name: "backspace" },
                { tag: "standard point", kind: "standard", label: ".", size: 24, color: "black", circle: "white", name: "point" },
                { tag: "standard equals", kind: "standard", label: "=", size: 25, color: "white", circle: "#FF9800", name: "equals" },
                { tag: "scientific equals", kind: "scientific", label: "=", size: 22, color: "white", circle: "#FF9800", name: "equals" },
                { tag: "scientific sine", kind: "scientific", label: "sin", size: 22, color: "black", circle: "white", name: "sine" },
                { tag: "scientific root", kind: "scientific", label: "√x", size: 22, color: "black", circle: "white", name: "square root" },
                { tag: "scientific pi", kind: "scientific", label: "π", size: 22, color: "black", circle: "white", name: "pi" },
                { tag: "scientific minus", kind: "scientific", label: "-", size: 22, color: "#FF9800", circle: "white", name: "minus" },
                { tag: "scientific clear", kind: "scientific", label: "C", size: 22, color: "#FF9800", circle: "white", name: "all clear" }
            ]
        }

        function test_keyLooks(data) {
            const k = key(makeScreen(data.kind), data.label)
            const text = findChild(k, "keyText")
            compare(text.font.pixelSize, data.size)
            compare(text.font.family, "Poppins")
            verify(Qt.colorEqual(text.color, data.color), "text colour " + text.color)
            verify(Qt.colorEqual(k.discColor, data.circle))
            compare(findChild(k, "keyBox"), null, "a round key has no box")
            compare(k.Accessible.name, data.name)
        }

        // Every key says something a person would read aloud, not a symbol.
        function test_everyKeyHasASpokenName() {
            for (const kind of ["standard", "scientific"]) {
                const screen = makeScreen(kind)
                for (const label of screen.keyLabels) {
                    const name = key(screen, label).Accessible.name
                    verify(/^[a-z][a-z ]*$/.test(name), kind + " " + label + ": " + name)
                }
            }
        }

        function test_swapKeyIcon() {
            const screen = makeScreen("standard")
            const icon = findChild(key(screen, "sc"), "keyIcon")
            verify(icon.visible)
            compare(icon.width, 24)
            compare(icon.height, 24)
            tryCompare(icon, "status", Image.Ready)
            verify(Qt.colorEqual(icon.color, "#FF9800"))
            // The icon is drawn, in orange.
            waitForRendering(screen)
            const shot = grabImage(screen)
            const origin = icon.mapToItem(screen, 0, 0)
            let orange = 0
            for (let y = 0; y < 24; ++y)
                for (let x = 0; x < 24; ++x)
                    if (Qt.colorEqual(shot.pixel(origin.x + x, origin.y + y), "#FF9800"))
                        ++orange
            verify(orange > 20, orange + " orange pixels")
        }

        function test_cellShape_data() {
            const rows = []
            // q = content width / columns; the content is the screen less two 15-pixel margins.
            for (const c of [{ kind: "standard", columns: 4, gap: 4, threshold: 90, inset: 10 },
                             { kind: "scientific", columns: 5, gap: 10, threshold: 80, inset: 0 }]) {
                for (const q of [c.threshold - 10, c.threshold, c.threshold + 30]) {
                    rows.push({ tag: c.kind + " q=" + q, kind: c.kind, width: q * c.columns + 30,
                                columns: c.columns, gap: c.gap, inset: c.inset,
                                ratio: q > c.threshold ? q / c.threshold : 1.1 })
                }
            }
            return rows
        }

        function test_cellShape(data) {
            const screen = makeScreen(data.kind, data.width)
            const k = key(screen, "5")
            const cellWidth = (data.width - 30 - (data.columns - 1) * data.gap) / data.columns
            fuzzyCompare(k.width, cellWidth, 0.01)
            fuzzyCompare(k.width / k.height, data.ratio, 0.001)
            fuzzyCompare(k.groundWidth, Math.min(k.width, k.height) - 2 * data.inset, 0.01)
            const right = key(screen, "6").mapToItem(screen, 0, 0)
            fuzzyCompare(right.x - k.mapToItem(screen, 0, 0).x, cellWidth + data.gap, 0.01)
            const keypad = findChild(screen, "keypad")
            fuzzyCompare(keypad.y + keypad.height, screen.height - 15, 0.01)
        }
    }
}
