// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import Numbrix

// The seam between QML and the controllers, as the screens use it: typed
// controller properties, lists as models with named roles, and the guard of
// the accessibility actions.
Item {
    id: root
    width: 560
    height: 760

    // A shared piece written against the base type, as the converter
    // screens are.
    Component {
        id: unitListComponent
        Column {
            id: unitList
            required property TwoRowConverter controller
            property alias rows: rowRepeater
            Repeater {
                id: rowRepeater
                model: unitList.controller.units
                delegate: Text {
                    required property string name
                    required property string symbol
                    text: name + " (" + symbol + ")"
                }
            }
        }
    }

    Component {
        id: currencyRowsComponent
        Column {
            id: currencyRows
            required property CurrencyController controller
            property alias rows: currencyRepeater
            Repeater {
                id: currencyRepeater
                model: currencyRows.controller.rows
                delegate: Text {
                    required property string code
                    required property string symbol
                    required property string name
                    required property string amount
                    text: code + " " + symbol + amount + " " + name
                }
            }
        }
    }

    Component {
        id: standardComponent
        CalculatorView {}
    }

    TestCase {
        name: "ControllerSeam"
        when: windowShown

        function test_aSharedPieceTakesAnyConverterAndListsItsUnits_data() {
            return [
                { tag: "mass", name: "MassController", count: 21, first: "Tonne (t)" },
                { tag: "temperature", name: "TempController", count: 5, first: "Celsius (°C)" },
                { tag: "number", name: "NumberController", count: 4, first: "Binary (BIN)" }
            ]
        }

        function test_aSharedPieceTakesAnyConverterAndListsItsUnits(data) {
            const controller = Controllers.get(data.name)
            verify(controller, data.name)
            const list = createTemporaryObject(unitListComponent, root, { controller: controller })
            verify(list)
            compare(list.rows.count, data.count)
            compare(list.rows.itemAt(0).text, data.first)
            compare(controller.units.count, data.count)
        }

        function test_aMisspelledControllerIsNull() {
            ignoreWarning(/no controller registered under "MassControler"/)
            compare(Controllers.get("MassControler"), null)
        }

        function test_currencyRowsAndPickerAreModels() {
            // A page of its own, as the currency screen has: its controller
            // goes with it.
            PageTracker.pagePushed("CurrencyConverterScreen")
            const controller = Controllers.get("CurrencyController")
            const rows = createTemporaryObject(currencyRowsComponent, root, { controller: controller })
            compare(rows.rows.count, 3)
            compare(rows.rows.itemAt(0).text, "AUD $1 Australian Dollar")
            controller.selectCurrency(2, "EUR")
            compare(rows.rows.itemAt(2).text, "EUR €0.5150 Euro")
            const picker = controller.pickerList
            compare(picker.count, 33)
            const shown = []
            for (let i = 0; i < picker.count; ++i) {
                if (picker.get(i).shown)
                    shown.push(picker.get(i).code)
            }
            compare(shown, ["AUD", "BDT", "EUR"])
            rows.destroy()
            wait(0)  // gone before its controller goes with the page
            PageTracker.pageClosing(null)
        }

        function test_accessiblePressOperatesAShownKeyOnly() {
            const calculator = Controllers.get("CalculatorController")
            calculator.onButtonClick("AC")
            const screen = createTemporaryObject(standardComponent, root, { width: 500, height: 760 })
            waitForRendering(screen)
            const seven = findChild(screen, "key:7")
            verify(AccessibleActions.allowed(seven))
            seven.Accessible.pressAction()
            compare(calculator.expression, "7")

            // Set aside, as the calculator screen the other kind replaces is.
            screen.visible = false
            verify(!AccessibleActions.allowed(seven))
            seven.Accessible.pressAction()
            compare(calculator.expression, "7")
            screen.visible = true

            seven.enabled = false
            seven.Accessible.pressAction()
            compare(calculator.expression, "7")
            seven.enabled = true

            verify(!AccessibleActions.allowed(null))
            calculator.onButtonClick("AC")
        }

        function test_aKeyOnAClosingPageIsNotOperated() {
            const calculator = Controllers.get("CalculatorController")
            calculator.onButtonClick("AC")
            PageTracker.pagePushed("SomePage")
            const page = createTemporaryObject(standardComponent, root, { width: 500, height: 760 })
            waitForRendering(page)
            const seven = findChild(page, "key:7")
            PageTracker.pageClosing(page)  // the page's exit begins
            verify(!AccessibleActions.allowed(seven))
            seven.Accessible.pressAction()
            compare(calculator.expression, "")
            page.destroy()
            tryCompare(PageTracker, "depth", 0)
        }
    }
}
