// SPDX-License-Identifier: MIT
import QtQuick
import QtTest
import Numbrix

Item {
    id: root
    width: 980
    height: 760

    Component {
        id: shellComponent
        CalculatorNavBar {}
    }

    TestCase {
        id: testCase
        name: "NavigationShell"
        when: windowShown

        readonly property var controller: Controllers.get("NavBarController")

        function init() {
            // One controller lives for the whole run: start every case on tab 0.
            controller.onPageChanged(0)
            controller.changeCalculator("standard")
        }

        function makeShell(width) {
            const shell = createTemporaryObject(shellComponent, root, { width: width, height: 760 })
            verify(shell)
            waitForRendering(shell)
            return shell
        }

        function collectTabButtons(item, label, found) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.text === label && child.selected !== undefined)
                    found.push(child)
                collectTabButtons(child, label, found)
            }
            return found
        }

        function tabButton(shell, label) {
            const found = collectTabButtons(shell, label, [])
            compare(found.length, 1, "one button for " + label)
            return found[0]
        }

        function selectedLabels(shell) {
            return ["Calculator", "Menu", "Currency", "Settings"].filter(
                label => tabButton(shell, label).selected)
        }

        function swipeLeft(pager) {
            const y = pager.height / 2
            mousePress(pager, pager.width * 0.85, y)
            for (let step = 1; step <= 12; ++step)
                mouseMove(pager, pager.width * (0.85 - 0.055 * step), y, 8)
            mouseRelease(pager, pager.width * 0.19, y)
            tryCompare(pager, "moving", false, 3000)
        }

        function test_layoutByWidth_data() {
            return [
                { tag: "649 is narrow", width: 649, wide: false },
                { tag: "650 is wide", width: 650, wide: true },
                { tag: "minimum window width", width: 520, wide: false },
                { tag: "start-up width", width: 980, wide: true }
            ]
        }

        function test_layoutByWidth(data) {
            const shell = makeShell(data.width)
            compare(findChild(shell, "navigationRail") !== null, data.wide)
            compare(findChild(shell, "pager") !== null, !data.wide)
            compare(findChild(shell, "floatingTabBar") !== null, !data.wide)
            compare(selectedLabels(shell), ["Calculator"])
            verify(shell.activeFocus, "the shell holds the keyboard focus")
        }

        function test_selectTab_data() {
            const rows = []
            const labels = ["Calculator", "Menu", "Currency", "Settings"]
            for (const layout of [{ name: "wide", width: 980 }, { name: "narrow", width: 560 }])
                for (let index = 0; index < labels.length; ++index)
                    rows.push({ tag: layout.name + " " + labels[index], width: layout.width,
                                wide: layout.width >= 650, index: index, label: labels[index] })
            return rows
        }

        function test_selectTab(data) {
            const shell = makeShell(data.width)
            if (data.index === 0)
                controller.changePage(3)   // start elsewhere so tab 0 is a real change
            mouseClick(tabButton(shell, data.label))

            compare(controller.selectedIndex, data.index)
            compare(selectedLabels(shell), [data.label])
            verify(shell.activeFocus, "tapping a tab keeps the keyboard focus on the shell")
            if (data.wide) {
                const content = findChild(shell, "wideContent")
                compare(content.item.Accessible.name, data.label)
                compare(content.width, 500)
            } else {
                const pager = findChild(shell, "pager")
                tryCompare(pager, "contentX", data.index * pager.width, 2000)
            }
        }

        // The paged view builds a page when it first comes into view: a run
        // that never shows the menu never builds it (nor its controllers).
        function test_narrowPagesAreBuiltWhenFirstSeen() {
            const shell = makeShell(560)
            const pager = findChild(shell, "pager")
            tryVerify(() => findChild(pager, "page0") !== null && findChild(pager, "page0").item !== null)
            for (const index of [1, 2, 3])
                compare(findChild(pager, "page" + index).item, null, "page " + index)
            mouseClick(tabButton(shell, "Currency"))
            tryCompare(pager, "contentX", 2 * pager.width, 2000)
            verify(findChild(pager, "page2").item !== null)
            verify(findChild(pager, "page1").item !== null, "the menu was passed on the way")
            compare(findChild(pager, "page3").item, null)
        }

        // A screen reader presses a tab through its accessibility action.
        function test_accessiblePressSelectsATab_data() {
            return [{ tag: "wide", width: 980 }, { tag: "narrow", width: 560 }]
        }

        function test_accessiblePressSelectsATab(data) {
            const shell = makeShell(data.width)
            const currency = tabButton(shell, "Currency")
            compare(currency.Accessible.role, Accessible.PageTab)
            currency.Accessible.pressAction()
            compare(controller.selectedIndex, 2)
            compare(selectedLabels(shell), ["Currency"])
            verify(currency.Accessible.selected)
            tabButton(shell, "Calculator").Accessible.pressAction()
            compare(controller.selectedIndex, 0)
        }

        function test_swipingToTheThirdPageSelectsCurrency() {
            const shell = makeShell(560)
            const pager = findChild(shell, "pager")
            swipeLeft(pager)
            tryCompare(controller, "selectedIndex", 1)
            swipeLeft(pager)
            tryCompare(controller, "selectedIndex", 2)
            compare(selectedLabels(shell), ["Currency"])
            compare(pager.contentX, 2 * pager.width)
        }

        // A tab chosen while the paged view has not been laid out yet (no
        // width, no pages) must still be the page it settles on.
        function test_tabChosenBeforeTheFirstLayoutIsShown_data() {
            return [{ tag: "sized at once", width: 560 }, { tag: "sized later", width: 0 }]
        }

        function test_tabChosenBeforeTheFirstLayoutIsShown(data) {
            const shell = createTemporaryObject(shellComponent, root,
                                                { width: data.width, height: data.width ? 760 : 0 })
            controller.changePage(2)
            shell.width = 560
            shell.height = 760
            waitForRendering(shell)
            const pager = findChild(shell, "pager")
            tryCompare(pager, "contentX", 2 * pager.width, 2000)
            compare(selectedLabels(shell), ["Currency"])
            wait(400)  // past any page animation
            compare(pager.contentX, 2 * pager.width)
        }

        function test_wideningKeepsTheSelectedTab() {
            const shell = makeShell(560)
            mouseClick(tabButton(shell, "Currency"))
            shell.width = 700
            verify(findChild(shell, "navigationRail") !== null)
            compare(selectedLabels(shell), ["Currency"])
            compare(findChild(shell, "wideContent").item.objectName, "currencyMenuView")
            shell.width = 600
            const pager = findChild(shell, "pager")
            tryCompare(pager, "contentX", 2 * pager.width, 2000)
        }

        function test_calculatorTabFollowsTheKind() {
            for (const width of [560, 980]) {
                const shell = makeShell(width)
                controller.changeCalculator("scientific")
                const screen = width >= 650 ? findChild(shell, "wideContent").item
                                            : findChild(findChild(shell, "pager"), "page0").item
                compare(screen.name, "Scientific Calculator")
                compare(selectedLabels(shell), ["Calculator"])
                controller.changeCalculator("standard")
                shell.destroy()
            }
        }
    }
}
