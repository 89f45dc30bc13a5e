// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import QtTest
import Numbrix

// The calculators inside the navigation shell: the keyboard, the "sc" key
// and the screens kept across tabs and layouts.
Item {
    id: root
    width: 980
    height: 760

    Component {
        id: shellComponent
        CalculatorNavBar {}
    }
    Component {
        id: textFieldComponent
        TextField {}
    }
    Component {
        id: dialogComponent
        Popup { modal: true; focus: true; width: 200; height: 100 }
    }
    Component {
        id: clipboardProbeComponent
        // Puts text on the system clipboard and reads it back, as another
        // program would.
        TextInput {
            function put(value) { text = value; selectAll(); copy() }
            function read() { text = ""; paste(); return text }
        }
    }
    Component {
        id: noticeComponent
        Popup { modal: false; focus: false; width: 200; height: 40 }
    }

    TestCase {
        name: "CalculatorKeyboard"
        when: windowShown

        readonly property var standard: Controllers.get("CalculatorController")
        readonly property var scientific: Controllers.get("ScientificControllers")
        readonly property var navigation: Controllers.get("NavBarController")

        function init() {
            // The screens outlive each test's shell: a refused paste's notice
            // from one test would lie over the next one's display.
            for (const screen of [CalculatorScreens.standard, CalculatorScreens.scientific]) {
                const display = screen ? findChild(screen, "display") : null
                if (display && display.pasteNotice)
                    display.pasteNotice.close()
            }
            standard.onButtonClick("AC")
            scientific.onButtonClick("AC")
            navigation.onPageChanged(0)
            navigation.changeCalculator("standard")
        }

        function makeShell(width) {
            const shell = createTemporaryObject(shellComponent, root, { width: width || 980, height: 760 })
            verify(shell)
            waitForRendering(shell)
            verify(shell.activeFocus)
            return shell
        }

        function type(keys) {
            for (const k of keys)
                keyClick(k.key, k.modifiers === undefined ? Qt.NoModifier : k.modifiers)
        }

        // 1, 2, the keypad's multiply key, 3 and the keypad's Enter.
        readonly property var multiplyKeys: [
            { key: Qt.Key_1 }, { key: Qt.Key_2 },
            { key: Qt.Key_Asterisk, modifiers: Qt.KeypadModifier },
            { key: Qt.Key_3 }, { key: Qt.Key_Enter, modifiers: Qt.KeypadModifier }
        ]

        function test_typingReachesTheShownCalculator_data() {
            return [{ tag: "standard", kind: "standard" }, { tag: "scientific", kind: "scientific" }]
        }

        function test_typingReachesTheShownCalculator(data) {
            const shell = makeShell()
            navigation.changeCalculator(data.kind)
            const target = data.kind === "scientific" ? scientific : standard
            const other = data.kind === "scientific" ? standard : scientific
            type(multiplyKeys)
            compare(target.result, "36")
            compare(target.history.lines, ["12×3", "= 36"])
            compare(other.history.lines, [], "the other calculator is not touched")
            const screen = data.kind === "scientific" ? CalculatorScreens.scientific
                                                      : CalculatorScreens.standard
            compare(findChild(screen, "resultLine").text, "36")
        }

        function test_mainKeyboardKeys_data() {
            return [
                { tag: "shifted digit still types the digit",
                  keys: [{ key: Qt.Key_8, modifiers: Qt.ShiftModifier }], expression: "8" },
                { tag: "keypad digits and operators",
                  keys: [{ key: Qt.Key_9, modifiers: Qt.KeypadModifier },
                         { key: Qt.Key_Slash, modifiers: Qt.KeypadModifier },
                         { key: Qt.Key_4, modifiers: Qt.KeypadModifier },
                         { key: Qt.Key_Minus, modifiers: Qt.KeypadModifier },
                         { key: Qt.Key_1, modifiers: Qt.KeypadModifier },
                         { key: Qt.Key_Plus, modifiers: Qt.KeypadModifier },
                         { key: Qt.Key_Period, modifiers: Qt.KeypadModifier }, { key: Qt.Key_5 }],
                  expression: "9÷4-1+0.5" },
                { tag: "slash, percent and backspace",
                  keys: [{ key: Qt.Key_6 }, { key: Qt.Key_Slash }, { key: Qt.Key_3 },
                         { key: Qt.Key_Backspace }, { key: Qt.Key_2 }, { key: Qt.Key_Percent }],
                  expression: "6÷2%" },
                { tag: "keys without a label pass by",
                  keys: [{ key: Qt.Key_7 }, { key: Qt.Key_S }, { key: Qt.Key_ParenLeft },
                         { key: Qt.Key_F5 }, { key: Qt.Key_Left }], expression: "7" }
            ]
        }

        function test_mainKeyboardKeys(data) {
            makeShell()
            type(data.keys)
            compare(standard.expression, data.expression)
        }

        function test_equalsKeyAndReturn() {
            makeShell()
            type([{ key: Qt.Key_2 }, { key: Qt.Key_Plus }, { key: Qt.Key_2 }, { key: Qt.Key_Equal }])
            compare(standard.result, "4")
            compare(standard.resultShown, true)
            type([{ key: Qt.Key_Plus }, { key: Qt.Key_1 }, { key: Qt.Key_Return }])
            compare(standard.result, "5")
        }

        function test_escapeAndDelete_data() {
            return [{ tag: "standard", kind: "standard" }, { tag: "scientific", kind: "scientific" }]
        }

        function test_escapeAndDelete(data) {
            makeShell()
            navigation.changeCalculator(data.kind)
            const target = data.kind === "scientific" ? scientific : standard
            type(multiplyKeys.concat([{ key: Qt.Key_7 }]))
            keyClick(Qt.Key_Escape)
            compare(target.expression, "")
            compare(target.history.lines, ["12×3", "= 36"], "the first Escape keeps the history")
            keyClick(Qt.Key_Escape)
            compare(target.history.lines, [], "a second Escape clears the history")

            type(multiplyKeys.concat([{ key: Qt.Key_7 }]))
            keyClick(Qt.Key_Delete)
            compare(target.expression, "")
            compare(target.history.lines, [], "Delete always clears the history")
        }

        function test_keysIgnored_data() {
            return [
                { tag: "Menu tab", tab: 1 },
                { tag: "Currency tab", tab: 2 },
                { tag: "Settings tab", tab: 3 },
                { tag: "release only", tab: 0, releaseOnly: true },
                { tag: "page above the shell", tab: 0, page: true },
                { tag: "text field focused", tab: 0, textField: true },
                { tag: "modal dialog open", tab: 0, dialog: true }
            ]
        }

        function test_keysIgnored(data) {
            const shell = makeShell()
            keyClick(Qt.Key_5)
            compare(standard.expression, "5")
            navigation.changePage(data.tab)
            if (data.page)
                PageTracker.pagePushed("SomeToolPage")
            if (data.textField)
                createTemporaryObject(textFieldComponent, shell).forceActiveFocus()
            const dialog = data.dialog ? createTemporaryObject(dialogComponent, shell) : null
            if (dialog) {
                dialog.open()
                tryCompare(dialog, "opened", true)
            }

            if (data.releaseOnly) {
                keyRelease(Qt.Key_6)
                keyRelease(Qt.Key_Escape)
            } else {
                for (const k of [Qt.Key_6, Qt.Key_Escape, Qt.Key_Delete, Qt.Key_Enter])
                    keyClick(k)
            }
            if (data.page)
                PageTracker.pageClosing(null)
            compare(standard.expression, "5")
            compare(standard.result, "5")
        }

        function test_copyAndPasteKeys_data() {
            return [{ tag: "standard", kind: "standard" }, { tag: "scientific", kind: "scientific" }]
        }

        function test_copyAndPasteKeys(data) {
            const shell = makeShell()
            navigation.changeCalculator(data.kind)
            const target = data.kind === "scientific" ? scientific : standard
            const clipboard = createTemporaryObject(clipboardProbeComponent, root)
            type(multiplyKeys.slice(0, 4))  // 12×3, previewing 36
            keyClick(Qt.Key_C, Qt.ControlModifier)
            compare(clipboard.read(), "36", "Ctrl+C copies the preview")
            compare(target.expression, "12×3", "copying changes nothing")
            keyClick(Qt.Key_Return)
            clipboard.put("")
            keyClick(Qt.Key_Insert, Qt.ControlModifier)
            compare(clipboard.read(), "36", "Ctrl+Insert copies the result")

            keyClick(Qt.Key_Delete)
            clipboard.put("Total: 1,250 = 5 x 250\n")
            keyClick(Qt.Key_V, Qt.ControlModifier)
            compare(target.expression, "12505250", "only what the keys can type is pasted")
            keyClick(Qt.Key_Delete)
            clipboard.put("8÷2*3")
            keyClick(Qt.Key_Insert, Qt.ShiftModifier)
            compare(target.expression, "8÷2×3")
            compare(target.result, "12")
            keyClick(Qt.Key_7, Qt.ControlModifier)
            compare(target.expression, "8÷2×37", "Ctrl with a digit still types the digit")

            clipboard.put("9".repeat(10001))
            keyClick(Qt.Key_V, Qt.ControlModifier)
            compare(target.expression, "8÷2×37", "a text over 10 000 characters is refused whole")
        }

        function test_tooLongPasteIsRefusedWithANotice_data() {
            return [
                { tag: "standard, wide", kind: "standard", width: 980, waitForItToGo: true },
                { tag: "scientific, wide", kind: "scientific", width: 980, waitForItToGo: false },
                { tag: "standard, narrow", kind: "standard", width: 560, waitForItToGo: false },
            ]
        }

        function test_tooLongPasteIsRefusedWithANotice(data) {
            const shell = makeShell(data.width)
            navigation.changeCalculator(data.kind)
            const target = data.kind === "scientific" ? scientific : standard
            const screen = data.kind === "scientific" ? CalculatorScreens.scientific
                                                      : CalculatorScreens.standard
            const display = findChild(screen, "display")
            const clipboard = createTemporaryObject(clipboardProbeComponent, root)
            keyClick(Qt.Key_4)

            clipboard.put("9".repeat(10000))
            keyClick(Qt.Key_V, Qt.ControlModifier)
            compare(target.expression.length, 10001, "10 000 characters are pasted")
            // The end of the text and its preview come into view.
            const resultLine = findChild(display, "resultLine")
            tryVerify(() => {
                const at = resultLine.mapToItem(display, 0, 0)
                return at.y >= 0 && at.y + resultLine.height <= display.height + 1
            }, 2000, "the preview is in view")
            verify(!display.pasteNotice || !display.pasteNotice.visible, "no notice for a paste taken")
            keyClick(Qt.Key_Escape)
            keyClick(Qt.Key_4)

            clipboard.put("9".repeat(10001))
            keyClick(Qt.Key_V, Qt.ControlModifier)
            compare(target.expression, "4", "nothing of a longer text is typed")
            const notice = display.pasteNotice
            verify(notice, "a refused paste says so")
            tryCompare(notice, "opened", true)
            compare(notice.objectName, "pasteRefusedNotice")
            compare(findChild(notice.contentItem, "snackbarTitle").text, "Not pasted")
            compare(findChild(notice.contentItem, "snackbarMessage").text,
                    "The text is over 10,000 characters.")
            // On the display, inside the window, clear of the rail and tab bar.
            const box = notice.contentItem.mapToItem(display, 0, 0)
            verify(box.x >= 0 && box.y >= 0, "at " + box.x + ", " + box.y)
            verify(box.x + notice.contentItem.width <= display.width)
            const inWindow = notice.contentItem.mapToItem(null, 0, 0)
            verify(inWindow.y + notice.height <= root.height)
            // It takes no key: typing goes on at once.
            keyClick(Qt.Key_7)
            compare(target.expression, "47")
            if (data.waitForItToGo)  // a few seconds: once is enough
                tryCompare(notice, "visible", false, 6000, "the notice goes by itself")
        }

        function test_displayMenuCopiesAndPastes() {
            const shell = makeShell()
            const clipboard = createTemporaryObject(clipboardProbeComponent, root)
            const display = findChild(CalculatorScreens.standard, "display")
            type([{ key: Qt.Key_4 }, { key: Qt.Key_Plus }, { key: Qt.Key_5 }])
            clipboard.put("")
            mouseClick(display, display.width / 2, display.height / 2, Qt.RightButton)
            const menu = display.clipboardMenu
            verify(menu)
            tryCompare(menu, "opened", true)
            keyClick(Qt.Key_7)
            compare(standard.expression, "4+5", "keys do not reach the calculator while the menu is open")
            mouseClick(findChild(menu.contentItem, "copyItem"))
            tryCompare(menu, "visible", false)
            compare(clipboard.read(), "9")

            clipboard.put("×2")
            mouseClick(display, 10, 10, Qt.RightButton)
            tryCompare(menu, "opened", true)
            const paste = findChild(menu.contentItem, "pasteItem")
            verify(paste.enabled)
            mouseClick(paste)
            tryCompare(menu, "visible", false)
            compare(standard.expression, "4+5×2")
            compare(standard.result, "14")
        }

        // On a history line, Copy takes that line: the expression, or the
        // value without "= ".
        function test_displayMenuCopiesTheHistoryLineUnderThePointer() {
            const shell = makeShell()
            const clipboard = createTemporaryObject(clipboardProbeComponent, root)
            const display = findChild(CalculatorScreens.standard, "display")
            type(multiplyKeys)  // 12×3 = 36
            type([{ key: Qt.Key_4 }])
            waitForRendering(display)
            const entry = display.itemAtIndex(0)
            const lines = Array.from(entry.children).filter(child => child.objectName === "historyLine")
            const cases = [{ line: lines[0], copied: "12×3" }, { line: lines[1], copied: "36" }]
            for (const c of cases) {
                clipboard.put("")
                mouseClick(c.line, c.line.width - 5, c.line.height / 2, Qt.RightButton)
                const menu = display.clipboardMenu
                tryCompare(menu, "opened", true)
                mouseClick(findChild(menu.contentItem, "copyItem"))
                tryCompare(menu, "visible", false)
                compare(clipboard.read(), c.copied)
            }
            compare(standard.expression, "4", "copying changes nothing")
        }

        function test_passingNoticeLeavesTheKeyboardToTheCalculator() {
            const shell = makeShell()
            const notice = createTemporaryObject(noticeComponent, shell)
            notice.open()
            tryCompare(notice, "opened", true)
            keyClick(Qt.Key_4)
            compare(standard.expression, "4")
        }

        function test_scSwitchesAndKeepsTheScreens_data() {
            return [{ tag: "wide", width: 980 }, { tag: "narrow", width: 560 }]
        }

        function test_scSwitchesAndKeepsTheScreens(data) {
            const shell = makeShell(data.width)
            const standardScreen = CalculatorScreens.standard
            verify(standardScreen && standardScreen.visible)
            for (const label of ["4", "×", "2", "=", "1"])
                mouseClick(findChild(standardScreen, "key:" + label))

            mouseClick(findChild(standardScreen, "key:sc"))
            compare(navigation.calculatorKind, "scientific")
            const scientificScreen = CalculatorScreens.scientific
            verify(scientificScreen && scientificScreen.visible)
            waitForRendering(shell)
            verify(!standardScreen.visible)
            mouseClick(findChild(scientificScreen, "key:2nd"))
            compare(scientific.isSecondFunction, true)
            compare(standard.expression, "1", "the standard calculator is not told")

            mouseClick(findChild(scientificScreen, "key:sc"))
            compare(navigation.calculatorKind, "standard")
            compare(CalculatorScreens.standard, standardScreen, "the same screen comes back")
            verify(standardScreen.visible)
            compare(findChild(standardScreen, "expressionLine").text, "1")

            // Other tabs and the other layout show the same screens again.
            navigation.changePage(2)
            navigation.changePage(0)
            shell.width = data.width >= 650 ? 560 : 980
            waitForRendering(shell)
            compare(CalculatorScreens.standard, standardScreen)
            tryCompare(standardScreen, "visible", true)
            compare(findChild(standardScreen, "expressionLine").text, "1")
            navigation.changeCalculator("scientific")
            compare(CalculatorScreens.scientific, scientificScreen)
            compare(findChild(scientificScreen, "key:sin").text, "sin⁻¹")
            scientific.onButtonClick("2nd")
        }
    }
}
