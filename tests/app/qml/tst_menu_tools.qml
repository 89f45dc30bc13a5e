// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import QtTest
import Numbrix

// The Menu tab inside the real frame: the grid, each tool opened from its
// tile, typing by mouse and keyboard, the unit picker, the BMI result.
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
        name: "MenuTools"
        when: windowShown

        readonly property var navigation: Controllers.get("NavBarController")
        property var frame: null

        function init() {
            navigation.onPageChanged(0)
            root.Window.window.width = 980
            root.width = 980
            frame = createTemporaryObject(frameComponent, root)
            verify(frame)
            waitForRendering(frame)
        }

        // Every case leaves the shell as it found it: no page above it.
        function cleanup() {
            while (frame && frame.pages.depth > 1) {
                AppNavigation.pop()
                tryCompare(frame.pages, "busy", false)
            }
            tryCompare(PageTracker, "depth", 0)
        }

        function openMenu() {
            navigation.changePage(1)
            tryVerify(() => findChild(frame, "menuScreen") !== null)
            const menu = findChild(frame, "menuScreen")
            tryVerify(() => findChild(menu, "tile:Volume") !== null)
            return menu
        }

        function openTool(title) {
            const menu = openMenu()
            const tile = findChild(menu, "tile:" + title)
            verify(tile, "tile " + title)
            mouseClick(tile)
            tryCompare(frame.pages, "busy", false)
            compare(frame.pages.depth, 2)
            const page = frame.pages.currentItem
            compare(page.title, title)
            return page
        }

        function goBack(page) {
            mouseClick(findChild(page, "backButton"))
            tryCompare(frame.pages, "busy", false)
            compare(frame.pages.depth, 1)
        }

        function press(page, label) {
            const key = findChild(page, "key:" + label)
            verify(key, "key " + label)
            mouseClick(key)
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

        function clearLength() {
            const length = Controllers.get("LengthController")
            length.setActiveRow(0)
            length.clearAll()
            length.setFromUnit("km")
            length.setToUnit("m")
            return length
        }

        function test_tilesInMenuOrder() {
            const menu = openMenu()
            const titles = ["Area", "BMI", "Data", "Discount", "Length", "Mass", "Number System",
                            "Speed", "Temperature", "Time", "Volume"]
            compare(MenuScreens.entries.map(entry => entry.title), titles)
            for (const title of titles) {
                const tile = findChild(menu, "tile:" + title)
                verify(tile, title)
                compare(tile.Accessible.name, title)
                verify(findChild(tile, "tileIcon").status !== Image.Error, title + " icon")
            }
            compare(findChild(menu, "menuHeading").text, "Converters")
            compare(findChild(menu, "menuSubtitle").text, "Fast tools for daily unit and value conversions")
        }

        // The unit picker's share of the window height, per converter.
        readonly property var pickerShares: ({
            "Area": 0.7, "Data": 0.5, "Length": 0.7, "Mass": 0.7, "Number System": 0.4,
            "Speed": 0.6, "Temperature": 0.4, "Time": 0.7, "Volume": 0.7
        })

        function test_everyToolOpensAsAPageAndGoesBack_data() {
            return MenuScreens.tools.map(tool => ({ tag: tool.title, title: tool.title }))
        }

        function test_everyToolOpensAsAPageAndGoesBack(data) {
            const page = openTool(data.title)
            compare(findChild(page, "appBarTitle").text, data.title)
            compare(findChild(page, "appBarTitle").font.pixelSize, 24)
            compare(PageTracker.depth, 1)
            verify(findChild(page, "calculator_keyboard_focus").activeFocus,
                   "the page's keyboard listener has the focus")
            const share = pickerShares[data.title]
            if (share !== undefined) {
                mouseClick(findChild(findChild(page, "firstRow"), "unitButton"))
                tryCompare(page.picker, "opened", true)
                fuzzyCompare(page.picker.height, root.height * share, 1)
                keyClick(Qt.Key_Escape)
                tryCompare(page.picker, "visible", false)
            }
            goBack(page)
            compare(PageTracker.depth, 0)
            verify(findChild(frame, "menuScreen").visible)
        }

        function test_keyboardOnAConverter() {
            const length = clearLength()
            const page = openTool("Length")
            type("12.5")
            compare(length.firstRowText, "12.5")
            compare(findChild(findChild(page, "firstRow"), "rowValue").text, "12.5")
            compare(findChild(findChild(page, "secondRow"), "rowValue").text, length.secondRowText)
            keyClick(Qt.Key_Backspace)
            compare(length.firstRowText, "12.")
            keyClick(Qt.Key_Escape)
            compare(length.firstRowText, "0")
            keyClick(Qt.Key_4, Qt.KeypadModifier)
            compare(length.firstRowText, "4")
            keyClick(Qt.Key_Delete)
            compare(length.firstRowText, "0")
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_Return)
            compare(length.firstRowText, "0", "letters and Enter do nothing here")
        }

        function test_keypadOnAConverter() {
            const length = clearLength()
            const page = openTool("Length")
            for (const label of ["7", ".", "2"])
                press(page, label)
            compare(length.firstRowText, "7.2")
            press(page, "⌫")
            compare(length.firstRowText, "7.")
            // The blank cell left of "0" shows nothing and does nothing.
            const zeroCell = findChild(page, "key:0").parent
            mouseClick(zeroCell.parent, zeroCell.x - zeroCell.width / 2,
                       zeroCell.y + zeroCell.height / 2)
            compare(length.firstRowText, "7.")
            press(page, "AC")
            compare(length.firstRowText, "0")
            // Tapping the second row activates it without changing values.
            mouseClick(findChild(findChild(page, "secondRow"), "rowValue"))
            compare(length.activeRow, 1)
            verify(Qt.colorEqual(findChild(findChild(page, "secondRow"), "rowValue").color, "#FF9800"))
            verify(Qt.colorEqual(findChild(findChild(page, "firstRow"), "rowValue").color, "black"))
        }

        function test_pickerChoosesAUnit() {
            const length = clearLength()
            const page = openTool("Length")
            type("5")
            const writes = fakeSettings.writeCount
            mouseClick(findChild(findChild(page, "firstRow"), "unitButton"))
            const picker = page.picker
            tryCompare(picker, "opened", true)
            const kilometer = findChild(picker.bodyItem, "unit:Kilometer")
            verify(kilometer.chosen)
            const kmName = findChild(kilometer, "unitName")
            verify(Qt.colorEqual(kmName.color, "#FF9800"))
            verify(kmName.font.bold)
            verify(!findChild(picker.bodyItem, "unit:Meter").chosen)
            compare(findChild(picker.contentItem, "sheetTitle").text, "Select Unit")
            fuzzyCompare(picker.height, root.height * 0.7, 1)

            const list = findChild(picker.bodyItem, "unitList") || picker.bodyItem
            let mile = findChild(picker.bodyItem, "unit:Mile")
            while (!mile) {
                list.flick(0, -800)
                tryCompare(list, "moving", false)
                mile = findChild(picker.bodyItem, "unit:Mile")
            }
            list.positionViewAtIndex(mile.index, ListView.Contain)
            waitForRendering(list)
            mouseClick(mile)
            tryCompare(picker, "visible", false)
            compare(length.fromUnitSymbol, "mi")
            compare(length.firstRowText, "5")
            compare(length.secondRowText, "8046.72")
            const firstRow = findChild(page, "firstRow")
            compare(findChild(firstRow, "unitSymbol").text, "mi")
            compare(findChild(firstRow, "rowUnitName").text, "Mile")
            compare(fakeSettings.value("fromUnit"), "mi")
            compare(fakeSettings.writeCount, writes + 1)
            verify(findChild(page, "calculator_keyboard_focus").activeFocus, "focus back on the screen")
            type("0")
            compare(length.firstRowText, "50")
        }

        function test_pickerDismissedChangesNothing_data() {
            return [
                { tag: "close button", how: "close" },
                { tag: "escape", how: "escape" },
                { tag: "tap outside", how: "outside" },
                { tag: "drag down", how: "drag" }
            ]
        }

        function test_pickerDismissedChangesNothing(data) {
            const length = clearLength()
            const page = openTool("Length")
            type("5")
            mouseClick(findChild(page, "secondRow"))
            const writes = fakeSettings.writeCount
            const before = [length.fromUnitSymbol, length.toUnitSymbol, length.firstRowText,
                            length.secondRowText, length.activeRow]
            mouseClick(findChild(findChild(page, "firstRow"), "unitButton"))
            const picker = page.picker
            tryCompare(picker, "opened", true)
            keyClick(Qt.Key_9)
            compare(length.secondRowText, before[3], "keys do not reach the screen under the sheet")
            if (data.how === "close") {
                mouseClick(findChild(picker.contentItem, "sheetClose"))
            } else if (data.how === "escape") {
                keyClick(Qt.Key_Escape)
            } else if (data.how === "outside") {
                mouseClick(root, root.width / 2, 20)
            } else {
                const handle = findChild(picker.contentItem, "sheetDragArea")
                mouseDrag(handle, handle.width / 2, 10, 0, picker.height * 0.5, Qt.LeftButton,
                          Qt.NoModifier, 20)
            }
            tryCompare(picker, "visible", false)
            compare([length.fromUnitSymbol, length.toUnitSymbol, length.firstRowText,
                     length.secondRowText, length.activeRow], before)
            compare(fakeSettings.writeCount, writes)
            tryVerify(() => findChild(page, "calculator_keyboard_focus").activeFocus)
        }

        function test_pageClosedUnderAnOpenPicker() {
            const length = clearLength()
            const writes = fakeSettings.writeCount
            let page = openTool("Length")
            type("7")
            mouseClick(findChild(findChild(page, "secondRow"), "unitButton"))
            tryCompare(page.picker, "opened", true)
            AppNavigation.pop()
            tryCompare(frame.pages, "busy", false)
            compare(frame.pages.depth, 1)
            tryCompare(PageTracker, "depth", 0)
            compare(fakeSettings.writeCount, writes)
            page = openTool("Length")
            verify(!page.picker.visible)
            compare(findChild(findChild(page, "firstRow"), "rowValue").text, "7")
            type("1")
            compare(length.firstRowText, "71", "the new page has the keyboard")
        }

        function test_resizedAcrossTheBreakpointsWithASheetOpen() {
            clearLength()
            const page = openTool("Length")
            mouseClick(findChild(findChild(page, "firstRow"), "unitButton"))
            tryCompare(page.picker, "opened", true)
            const window = root.Window.window
            for (const width of [640, 560, 980, 420]) {
                window.width = width
                root.width = width
                waitForRendering(frame)
                tryCompare(page.picker, "width", Math.min(width, 640))
                fuzzyCompare(page.picker.height, window.height * 0.7, 1)
            }
            keyClick(Qt.Key_Escape)
            tryCompare(page.picker, "visible", false)
        }

        function test_reopeningKeepsValues() {
            const temp = Controllers.get("TempController")
            temp.setActiveRow(0)
            temp.clearAll()
            let page = openTool("Temperature")
            type("100")
            press(page, "+/-")
            const shown = [temp.firstRowText, temp.secondRowText]
            compare(shown[0], "-100")
            goBack(page)
            page = openTool("Temperature")
            compare([findChild(findChild(page, "firstRow"), "rowValue").text,
                     findChild(findChild(page, "secondRow"), "rowValue").text], shown)
        }

        function test_temperatureKeypad() {
            const page = openTool("Temperature")
            const labels = ["7", "8", "9", "AC", "4", "5", "6", "⌫", "1", "2", "3", "+/-", "0", "."]
            for (const label of labels) {
                const key = findChild(page, "key:" + label)
                verify(key, label)
                const orange = ["AC", "⌫", "+/-"].indexOf(label) >= 0
                verify(Qt.colorEqual(findChild(key, "keyText").color, orange ? "#FF9800" : "black"), label)
            }
            compare(findChild(page, "key:+/-").Accessible.name, "change sign")
            const keypad = findChild(page, "keypadArea")
            verify(keypad.height >= 220 && keypad.height <= 340)
            fuzzyCompare(page.picker.heightShare, 0.4, 0.001)
        }

        function test_numberSystemDimsKeysOutsideTheBase() {
            const number = Controllers.get("NumberController")
            number.setActiveRow(0)
            number.clearAll()
            number.setFromUnit("BIN")
            number.setToUnit("DEC")
            const page = openTool("Number System")
            for (const label of ["2", "9", "A", "F"]) {
                const key = findChild(page, "key:" + label)
                verify(!key.enabled, label + " is dimmed")
                compare(key.opacity, 0.2)
                compare(key.Accessible.description, "unavailable")
            }
            for (const label of ["0", "1", ".", "AC", "⌫"])
                verify(findChild(page, "key:" + label).enabled, label)
            press(page, "1")
            press(page, "2")
            findChild(page, "key:3").Accessible.pressAction()
            compare(number.firstRowText, "1", "a dimmed key ignores taps and its press action")
            // The second row in decimal enables the digits, not the letters.
            mouseClick(findChild(page, "secondRow"))
            tryCompare(findChild(page, "key:9"), "enabled", true)
            verify(!findChild(page, "key:A").enabled)
            // The keyboard types letters (upper-cased) whatever the base.
            keyClick(Qt.Key_F)
            compare(number.secondRowText, "F")
            compare(number.firstRowText, "0")
            keyClick(Qt.Key_Backspace)
            keyClick(Qt.Key_7)
            compare(number.firstRowText, "111")
            number.setFromUnit("OCT")
        }

        function test_bmiEnterOpensTheResult() {
            const bmi = Controllers.get("BMIController")
            bmi.clearAll()
            bmi.setActiveRow(0)
            const page = openTool("BMI")
            type("70")
            mouseClick(findChild(page, "heightRow"))
            type("175")
            keyClick(Qt.Key_Return)
            const dialog = page.resultDialog
            tryCompare(dialog, "opened", true)
            compare(findChild(dialog.contentItem, "bmiValue").text, "22.9")
            const category = findChild(dialog.contentItem, "bmiCategory")
            compare(category.text, "Normal")
            verify(Qt.colorEqual(category.color, "#4CAF50"))
            keyClick(Qt.Key_5)
            compare(bmi.height, "175", "keys do not reach the screen under the dialog")
            mouseClick(root, 10, 10)
            tryCompare(dialog, "visible", false)
            tryVerify(() => findChild(page, "calculator_keyboard_focus").activeFocus)
            // "GO" with a zero weight keeps the previous result.
            press(page, "AC")
            press(page, "GO")
            tryCompare(dialog, "opened", true)
            compare(findChild(dialog.contentItem, "bmiValue").text, "0.0")
            compare(findChild(dialog.contentItem, "bmiCategory").text, "Underweight")
            keyClick(Qt.Key_Escape)
            tryCompare(dialog, "visible", false)
        }

        function test_bmiResultScale() {
            const bmi = Controllers.get("BMIController")
            bmi.clearAll()
            bmi.setActiveRow(0)
            const page = openTool("BMI")
            type("50")
            bmi.setActiveRow(1)
            type("180")
            press(page, "GO")
            const dialog = page.resultDialog
            tryCompare(dialog, "opened", true)
            compare(findChild(dialog.contentItem, "bmiValue").text, "15.4")
            const widths = [0, 1, 2, 3, 4, 5].map(i => findChild(dialog.contentItem, "segment" + i).width)
            const bar = findChild(dialog.contentItem, "scaleBar")
            const shares = [25, 65, 50, 50, 50, 50]
            for (let i = 0; i < 6; ++i)
                fuzzyCompare(widths[i], bar.width * shares[i] / 290, 0.01)
            const marker = findChild(dialog.contentItem, "marker")
            fuzzyCompare(marker.x + marker.width / 2, 5, 0.01)
            const underweight = findChild(dialog.contentItem, "status:Underweight")
            verify(underweight.current)
            verify(findChild(underweight, "statusBar").visible)
            verify(!findChild(dialog.contentItem, "status:Normal").current)
            keyClick(Qt.Key_Escape)
            tryCompare(dialog, "visible", false)
        }

        // The current category is in view even when it lies beyond the
        // width of the sideways line.
        function test_bmiResultShowsTheCurrentCategory_data() {
            return [{ tag: "Underweight", weight: "50", label: "Underweight" },
                    { tag: "Obese III", weight: "127", label: "Obese III" }]
        }

        function test_bmiResultShowsTheCurrentCategory(data) {
            const bmi = Controllers.get("BMIController")
            bmi.clearAll()
            bmi.setActiveRow(0)
            bmi.updateHeightUnit("cm")
            const page = openTool("BMI")
            type(data.weight)
            bmi.setActiveRow(1)
            type("170")
            press(page, "GO")
            const dialog = page.resultDialog
            tryCompare(dialog, "opened", true)
            const line = findChild(dialog.contentItem, "statusLabels")
            const status = findChild(dialog.contentItem, "status:" + data.label)
            verify(status.current)
            tryVerify(() => status.x >= line.contentX
                            && status.x + status.width <= line.contentX + line.width)
            keyClick(Qt.Key_Escape)
            tryCompare(dialog, "visible", false)
        }

        function test_bmiUnitSheets() {
            const bmi = Controllers.get("BMIController")
            bmi.clearAll()
            bmi.setActiveRow(1)
            bmi.updateHeightUnit("cm")
            const page = openTool("BMI")
            type("170")
            // The weight label opens the weight units; the height row stays active.
            mouseClick(findChild(findChild(page, "weightRow"), "unitButton"))
            tryCompare(page.picker, "opened", true)
            fuzzyCompare(page.picker.height, root.height * 0.3, 1)
            compare(bmi.activeRow, 1)
            keyClick(Qt.Key_Escape)
            tryCompare(page.picker, "visible", false)
            mouseClick(findChild(findChild(page, "heightRow"), "unitButton"))
            tryCompare(page.picker, "opened", true)
            fuzzyCompare(page.picker.height, root.height * 0.4, 1)
            verify(findChild(page.picker.bodyItem, "unit:Centimeters").chosen)
            mouseClick(findChild(page.picker.bodyItem, "unit:Feet"))
            tryCompare(page.picker, "visible", false)
            compare(bmi.height, "5.6")
            compare(findChild(findChild(page, "heightRow"), "rowUnitName").text, "Feet")
            bmi.updateHeightUnit("cm")
        }

        function test_discount() {
            const discount = Controllers.get("DiscountController")
            discount.clearAll()
            discount.setActiveRow(0)
            const page = openTool("Discount")
            type("999")
            mouseClick(findChild(page, "discountRow"))
            for (const label of ["1", "5"])
                press(page, label)
            const finalPrice = findChild(page, "finalPrice")
            compare(finalPrice.text, "849")
            verify(Qt.colorEqual(finalPrice.color, "#FF9800"))
            compare(findChild(page, "saving").text, "You save: 150")
            compare(findChild(findChild(page, "priceRow"), "rowLabel").text, "Original Price")
            compare(findChild(findChild(page, "discountRow"), "rowLabel").text, "Discount (%)")
            keyClick(Qt.Key_Escape)
            compare(finalPrice.text, "0")
            verify(Qt.colorEqual(finalPrice.color, "black"))
            compare(discount.activeRow, 1)
        }

        function test_hundredsOfDigitsInEveryUnit_data() {
            return ["Area", "Data", "Length", "Mass", "Number System", "Speed", "Temperature",
                    "Time", "Volume"].map(title => ({ tag: title, title: title }))
        }

        // Every unit in both rows with a 300-digit value: the rows always
        // show a text, and only the list's symbols are remembered.
        function test_hundredsOfDigitsInEveryUnit(data) {
            const page = openTool(data.title)
            const converter = page.controller
            converter.setActiveRow(0)
            converter.clearAll()
            for (let i = 0; i < 300; ++i)
                converter.addNumber(String(1 + i % 9))
            const symbols = []
            for (let i = 0; i < page.picker.units.count; ++i)
                symbols.push(page.picker.units.get(i).symbol)
            const original = [converter.fromUnitSymbol, converter.toUnitSymbol]
            for (let i = 0; i < symbols.length; ++i) {
                converter.setFromUnit(i)
                converter.setToUnit((i + 1) % symbols.length)
                waitForItemPolished(page)
                for (const row of ["firstRow", "secondRow"])
                    verify(findChild(findChild(page, row), "rowValue").text.length > 0, row)
            }
            mouseClick(findChild(findChild(page, "secondRow"), "unitButton"))
            tryCompare(page.picker, "opened", true)
            keyClick(Qt.Key_Escape)
            tryCompare(page.picker, "visible", false)
            converter.setFromUnit(converter.indexOfSymbol(original[0]))
            converter.setToUnit(converter.indexOfSymbol(original[1]))
            converter.clearAll()
        }

        function test_aUnitPickedForBothRows() {
            const length = clearLength()
            const page = openTool("Length")
            type("5")
            mouseClick(findChild(findChild(page, "firstRow"), "unitButton"))
            tryCompare(page.picker, "opened", true)
            mouseClick(findChild(page.picker.bodyItem, "unit:Meter"))
            tryCompare(page.picker, "visible", false)
            compare([length.fromUnitSymbol, length.toUnitSymbol], ["m", "m"])
            compare(length.secondRowText, "5", "the other row shows the typed value")
            // The same unit again changes nothing on screen.
            mouseClick(findChild(findChild(page, "firstRow"), "unitButton"))
            tryCompare(page.picker, "opened", true)
            verify(findChild(page.picker.bodyItem, "unit:Meter").chosen)
            mouseClick(findChild(page.picker.bodyItem, "unit:Meter"))
            tryCompare(page.picker, "visible", false)
            compare([length.firstRowText, length.secondRowText], ["5", "5"])
            compare(fakeSettings.value("fromUnit"), "m")
        }

        function test_longValuesAreCutOnOneLine() {
            const length = clearLength()
            const page = openTool("Length")
            for (let i = 0; i < 2000; ++i)
                length.addNumber(String(i % 10 === 0 ? 1 : i % 10))
            const value = findChild(findChild(page, "firstRow"), "rowValue")
            compare(length.firstRowText.length, 2000)
            verify(value.truncated, "cut with an ellipsis")
            compare(value.lineCount, 1)
            compare(value.text, length.firstRowText, "the full text stays")
            keyClick(Qt.Key_Backspace)
            compare(length.firstRowText.length, 1999)
            keyClick(Qt.Key_Escape)
        }
    }
}
