// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import QtTest
import Numbrix

// The Settings tab inside the real frame: the settings card, each page it
// opens (also from the narrow layout's drawer), the pages' texts, the links
// through a fake URL launcher and the legal pages over a fake web view.
Item {
    id: root
    width: 980
    height: 760

    Component {
        id: frameComponent
        MyApp {}
    }
    Component {
        id: settingsComponent
        SettingsView {}
    }

    TestCase {
        name: "SettingsPages"
        when: windowShown

        readonly property var navigation: Controllers.get("NavBarController")
        property var frame: null

        function init() {
            fakeLauncher.reset()
            navigation.onPageChanged(0)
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

        function openSettings() {
            navigation.changePage(3)
            tryVerify(() => findChild(frame, "settingsView") !== null)
            const settings = findChild(frame, "settingsView")
            waitForRendering(settings)
            return settings
        }

        function openEntry(title, settings) {
            const entry = findChild(settings || openSettings(), "entry:" + title)
            verify(entry, title)
            mouseClick(entry)
            tryCompare(frame.pages, "busy", false)
            compare(frame.pages.depth, 2)
            return frame.pages.currentItem
        }

        function goBack(page) {
            mouseClick(findChild(page, "backButton"))
            tryCompare(frame.pages, "busy", false)
            compare(frame.pages.depth, 1)
        }

        // Every shown text of `item` from top to bottom (left to right on a
        // line); styled texts by their plain accessible name.
        function shownTexts(item) {
            const found = []
            const walk = node => {
                if (!node.visible)
                    return
                // Text items only (a button's label is a Text inside it).
                if (node.textFormat !== undefined && node.text !== "") {
                    const at = node.mapToItem(item, 0, 0)
                    const name = node.Accessible ? node.Accessible.name : ""
                    found.push({ y: Math.round(at.y), x: at.x, text: name !== "" ? name : node.text })
                }
                for (let i = 0; i < node.children.length; ++i)
                    walk(node.children[i])
            }
            walk(item)
            found.sort((a, b) => a.y - b.y || a.x - b.x)
            return found.map(entry => entry.text)
        }

        function test_settingsCardEntriesDividersAndVersion() {
            const settings = openSettings()
            compare(findChild(settings, "appBarTitle").text, "Settings")
            verify(!findChild(settings, "backButton").visible)
            const titles = ["Privacy Policy", "Terms and Conditions", "FAQ", "Support", "About Us"]
            const icons = ["privacy_tip", "description", "quiz", "support_agent", "info"]
            let lastY = -1
            for (let i = 0; i < titles.length; ++i) {
                const entry = findChild(settings, "entry:" + titles[i])
                verify(entry, titles[i])
                const y = entry.mapToItem(settings, 0, 0).y
                verify(y > lastY, titles[i] + " in order")
                lastY = y
                compare(entry.Accessible.name, titles[i])
                compare(findChild(entry, "entryTitle").text, titles[i])
                const circle = findChild(entry, "entryCircle")
                verify(circle.iconSource.toString().endsWith("outlined/" + icons[i] + ".svg"))
                compare(circle.icon.status, Image.Ready)
                compare(findChild(entry, "entryArrow").status, Image.Ready)
            }
            const card = findChild(settings, "settingsCard")
            const dividers = []
            const collect = node => {
                if (node.objectName === "settingsDivider" && node.visible)
                    dividers.push(node)
                for (let i = 0; i < node.children.length; ++i)
                    collect(node.children[i])
            }
            collect(card)
            compare(dividers.length, 4)
            const version = findChild(settings, "versionLine")
            compare(version.text, "Version 1.0.0.0")
            compare(version.horizontalAlignment, Text.AlignHCenter)
            verify(version.mapToItem(card, 0, 0).y > card.height, "under the card")
            compare(version.width, card.width)
            compare(shownTexts(settings), ["Settings"].concat(titles, ["Version 1.0.0.0"]))
        }

        function test_settingsScrollsOnlyWhenItDoesNotFit() {
            const small = createTemporaryObject(settingsComponent, root, { width: 400, height: 300 })
            waitForRendering(small)
            verify(findChild(small, "settingsScroller").interactive)
            const tall = createTemporaryObject(settingsComponent, root, { width: 400, height: 760 })
            waitForRendering(tall)
            verify(!findChild(tall, "settingsScroller").interactive)
        }

        function test_everyEntryOpensItsPageAndGoesBack_data() {
            return [
                { tag: "Privacy Policy", page: "privacyPolicyWindowsView", title: "" },
                { tag: "Terms and Conditions", page: "termsConditionWindowsView", title: "" },
                { tag: "FAQ", page: "faqView", title: "FAQ" },
                { tag: "Support", page: "supportView", title: "Support" },
                { tag: "About Us", page: "aboutUsView", title: "About Us" }
            ]
        }

        function test_everyEntryOpensItsPageAndGoesBack(data) {
            const page = openEntry(data.tag)
            compare(page.objectName, data.page)
            compare(findChild(page, "appBarTitle").text, data.title)
            compare(page.Accessible.name, data.tag)
            const back = findChild(page, "backButton")
            verify(back.visible)
            compare(back.Accessible.name, "Back")
            compare(PageTracker.depth, 1)
            goBack(page)
            compare(PageTracker.depth, 0)
            verify(findChild(frame, "settingsView").visible)
        }

        function test_drawerOpensAPageAboveItself() {
            setWidth(560)
            waitForRendering(frame)
            const drawer = findChild(frame, "settingsDrawer")
            verify(drawer)
            verify(!findChild(drawer.contentItem, "settingsView"), "built only when first opened")
            drawer.open()
            tryCompare(drawer, "position", 1)
            const settings = findChild(drawer.contentItem, "settingsView")
            verify(settings)
            compare(findChild(settings, "appBarTitle").text, "Settings")
            const page = openEntry("About Us", settings)
            compare(page.objectName, "aboutUsView")
            tryCompare(drawer, "position", 0)
            tryCompare(drawer, "visible", false)
        }

        function test_narrowTabKeepsTheTitleBelowTheFloatingTabBar() {
            setWidth(560)
            const settings = openSettings()
            const bar = findChild(frame, "floatingTabBar")
            const title = findChild(settings, "appBarTitle")
            verify(title.mapToItem(frame, 0, 0).y >= bar.mapToItem(frame, 0, bar.height).y)
        }

        function test_faqItemsOpenAndCloseOnTheirOwn() {
            const page = openEntry("FAQ")
            const items = []
            for (let i = 1; i <= 9; ++i) {
                const item = findChild(page, "faqItem" + i)
                verify(item, "item " + i)
                verify(!item.expanded, "all closed at first")
                verify(!findChild(item, "faqAnswer").visible)
                items.push(item)
            }
            mouseClick(findChild(items[2], "faqQuestion"))
            mouseClick(findChild(items[6], "faqQuestion"))
            for (let i = 0; i < 9; ++i) {
                const open = i === 2 || i === 6
                compare(items[i].expanded, open, "item " + (i + 1))
                compare(findChild(items[i], "faqAnswer").visible, open)
                compare(findChild(items[i], "faqQuestion").Accessible.checked, open)
            }
            verify(items[3].mapToItem(page, 0, 0).y > findChild(items[2], "faqAnswer").mapToItem(page, 0, 0).y,
                   "an open answer pushes the next question down")
            // The accessibility action toggles as a tap does.
            findChild(items[2], "faqQuestion").Accessible.pressAction()
            verify(!items[2].expanded)
            verify(items[6].expanded)
        }

        // The pages' texts in reading order, word for word; the support
        // address is the configured one.
        function test_pageTexts_data() {
            const faq = [
                ["How do I use the GST calculator?", "Enter the base amount, select the tax percentage rate, and see the final calculation instantly."],
                ["What units are included in the Number System converter?", "The number system converter allows you to seamlessly convert values between Binary, Decimal, Hexadecimal, and Octal formats."],
                ["Is my personal data safe with this app?", "Yes, your privacy is our priority. The app runs locally on your device and does not collect, store, or share any of your personal data or calculation history."],
                ["Does this app require an internet connection to work?", "The calculator and all its core features work completely offline. It only needs an active internet connection to send crash reports to help us maintain app stability."],
                ["Does the app track my BMI data over time?", "The BMI module is designed for instant calculations. It computes your current body mass index based on your inputs but does not store your history."],
                ["Will using this app consume a lot of storage or battery?", "No, the app is highly optimized and lightweight. It is designed to run efficiently in the background without draining your battery or taking up excessive storage."],
                ["How do I switch between different measurement units?", "Open the Menu module, select your desired category, and use the dropdown menus to choose the units you want to convert from and to."],
                ["Are there any hidden charges or subscription fees?", "No, all the core modules including the calculator, converters, and currency tools are completely free to use."],
                ["How can I report a bug or suggest a new feature?", "You can contact us directly through the support email listed in the About Us section of the app. We highly value your feedback and suggestions."]
            ]
            return [
                { tag: "About Us", openAll: false, texts: [
                    "About Us", "Numbrix", "Developed by Velmora",
                    "Welcome to Our Calculator - your all-in-one utility for fast, accurate, and everyday calculations. Developed and continuously improved by an expert team for better productivity.",
                    "About Our App",
                    "We believe that everyday tools should be simple, fast, and accessible to everyone. Our app was built to eliminate the hassle of switching between multiple applications just to handle basic daily tasks. By combining a reliable calculator, a comprehensive different categories of unit converter, and live currency rates with a GST tool, we provide a unified utility workspace that saves both your time and device storage.",
                    "Our platform is built with a focus on accuracy, performance, and usability, ensuring that users can rely on it.",
                    "Advanced Calculations", "Multi-Category Converter",
                    "Connect With Us",
                    "If you have any suggestions, feature requests, or feedback, please contact us at:"] },
                { tag: "FAQ", openAll: true,
                  texts: ["FAQ"].concat(...faq) },
                { tag: "Support", openAll: false, texts: [
                    "Support", "Need Help?",
                    "For support requests, bug reports, feature suggestions, or general inquiries, please contact us at:",
                    "Contact Velmora Support", "support@example.com",
                    "We aim to respond as soon as possible.",
                    "Contact Support",
                    "We are here to help you get the most out of our application. If you are experiencing technical difficulties, have questions about a specific feature, or want to share feedback, please use the resources above to connect with our team.",
                    "Our team reviews all messages and aims to respond within 24 to 48 hours.",
                    "Feedback & Suggestions",
                    "We value your feedback and continuously work to improve the application. If you have ideas for new features or improvements, we'd love to hear from you.",
                    "support@example.com"] }
            ]
        }

        function test_pageTexts(data) {
            const page = openEntry(data.tag)
            if (data.openAll) {
                for (let i = 1; i <= 9; ++i)
                    findChild(page, "faqItem" + i).expanded = true
            }
            waitForRendering(page)
            compare(shownTexts(page), data.texts)
        }

        function test_aboutPageColoursAndIcon() {
            const page = openEntry("About Us")
            const card = findChild(page, "appIconCard")
            compare(card.width, 100)
            compare(card.height, 100)
            compare(card.children[0].status, Image.Ready)
            verify(findChild(page, "developedBy").text.indexOf(Theme.accent.toString()) >= 0,
                   "the maker's name in orange")
        }

        function test_aboutLinksGoThroughTheLauncher() {
            const page = openEntry("About Us")
            const website = findChild(page, "websiteButton")
            const email = findChild(page, "emailButton")
            compare(website.Accessible.name, "Visit our website")
            compare(email.Accessible.name, "Email us")
            website.Accessible.pressAction()
            compare(fakeLauncher.opened, ["https://www.example.com/numbrix"])
            const scroller = findChild(page, "infoScroller")
            scroller.contentY = scroller.contentHeight - scroller.height
            waitForRendering(page)
            mouseClick(email)
            compare(fakeLauncher.opened, ["https://www.example.com/numbrix", "mailto:support@example.com"])

            // No browser: nothing is shown and the page stays as it was.
            fakeLauncher.opens = false
            const contentY = scroller.contentY
            mouseClick(website)
            compare(fakeLauncher.opened.length, 3)
            compare(frame.pages.depth, 2)
            compare(frame.pages.currentItem, page)
            compare(scroller.contentY, contentY)
            verify(!frame.snackbar || !frame.snackbar.visible)
        }

        function test_supportLinksWriteToTheSupportAddress() {
            const page = openEntry("Support")
            const card = findChild(page, "contactCard")
            compare(card.Accessible.name, "Contact Velmora Support, support@example.com")
            mouseClick(card)
            const button = findChild(page, "emailButton")
            compare(button.text, "support@example.com")
            compare(button.contentItem.color, Theme.accent)
            verify(button.contentItem.font.bold)
            button.Accessible.pressAction()
            compare(fakeLauncher.opened, ["mailto:support@example.com", "mailto:support@example.com"])
        }

        // What a legal page draws: the web view, the waiting text or the
        // offer of the browser, and whether the overlay covers it.
        function drawn(page) {
            return JSON.stringify({
                webView: findChild(page, "webViewArea").visible,
                waitingText: findChild(page, "initializingText").visible,
                overlay: findChild(page, "loadingOverlay").visible,
                browserOffered: findChild(page, "legalPageFallback").visible
            })
        }

        function shows(webView, waitingText, overlay, browserOffered) {
            return JSON.stringify({ webView: webView, waitingText: waitingText, overlay: overlay,
                                    browserOffered: browserOffered === true })
        }

        function test_legalPageFollowsItsWebView() {
            const before = fakeWebView.count
            const entry = findChild(openSettings(), "entry:Privacy Policy")
            mouseClick(entry)
            const page = frame.pages.currentItem
            verify(findChild(page, "loadingOverlay").visible, "the overlay from the first frame")
            verify(frame.pages.busy, "still sliding in")
            compare(fakeWebView.count, before + 1, "the web view is asked for as the page opens")
            tryCompare(frame.pages, "busy", false)
            compare(fakeWebView.count, before + 1)
            compare(findChild(page, "initializingText").text, "Initializing WebView...")

            compare(drawn(page), shows(false, true, true))
            fakeWebView.answerInitialize(before, "")
            compare(fakeWebView.requestedUrl(before), "https://www.example.com/numbrix/privacy")
            fakeWebView.answerLoad(before, "")
            compare(drawn(page), shows(true, false, true))
            fakeWebView.reportStarted(before)
            verify(findChild(page, "loadingOverlay").visible)
            fakeWebView.reportCompleted(before)
            compare(drawn(page), shows(true, false, false))
            fakeWebView.reportStarted(before)
            verify(findChild(page, "loadingOverlay").visible, "a link followed inside the page")
            fakeWebView.reportCompleted(before)
            verify(!findChild(page, "loadingOverlay").visible)
        }

        function test_legalPageFailures_data() {
            return [
                { tag: "before initialisation", initError: "no runtime", loadError: "",
                  drawn: [false, false, false, true] },
                { tag: "load refused", initError: "", loadError: "refused",
                  drawn: [true, false, false, false] }
            ]
        }

        function test_legalPageFailures(data) {
            const index = fakeWebView.count
            const page = openEntry("Terms and Conditions")
            tryCompare(fakeWebView, "count", index + 1)
            fakeWebView.answerInitialize(index, data.initError)
            if (!data.initError) {
                compare(fakeWebView.requestedUrl(index), "https://www.example.com/numbrix/terms")
                fakeWebView.answerLoad(index, data.loadError)
            }
            compare(drawn(page), shows(...data.drawn))
            goBack(page)
        }

        // Where the window cannot show the page (no web engine here, or its
        // page process ended), the page says so, shows the address and opens
        // it in the browser: by mouse, by keyboard (the button has the focus)
        // and by a screen reader's press; a launch that fails says so.
        function test_legalPageOffersTheBrowser_data() {
            return [
                { tag: "no web engine, wide", width: 980, processEnds: false },
                { tag: "page process ended, wide", width: 980, processEnds: true },
                { tag: "no web engine, narrow", width: 560, processEnds: false }
            ]
        }

        function test_legalPageOffersTheBrowser(data) {
            setWidth(data.width)
            const index = fakeWebView.count
            const page = openEntry("Privacy Policy", data.width < 600 ? openSettingsInDrawer() : null)
            compare(fakeWebView.count, index + 1)
            if (data.processEnds) {
                fakeWebView.answerInitialize(index, "")
                fakeWebView.answerLoad(index, "")
                fakeWebView.reportCompleted(index)
                compare(drawn(page), shows(true, false, false, false))
                fakeWebView.endPageProcess(index)
            } else {
                fakeWebView.answerInitialize(index, "web pages cannot be shown in the window here")
            }
            compare(drawn(page), shows(false, false, false, true))
            waitForRendering(page)
            const address = "https://www.example.com/numbrix/privacy"
            const fallback = findChild(page, "legalPageFallback")
            compare(shownTexts(fallback), ["This page cannot be shown here.",
                                           "You can read it in your web browser.",
                                           address, "Open in Browser"])
            for (const name of ["fallbackMessage", "fallbackHint", "fallbackAddress"]) {
                const text = findChild(fallback, name)
                verify(text.contentWidth <= text.width + 1, name + " fits its line")
                verify(text.mapToItem(page, 0, 0).x >= 0, name + " inside the page")
            }
            const button = findChild(fallback, "openInBrowserButton")
            compare(button.Accessible.name, "Open in Browser")
            // From the drawer, once it has closed.
            tryVerify(() => button.activeFocus, 3000, "the keys go to the button")

            mouseClick(button)
            keyClick(Qt.Key_Return)
            button.Accessible.pressAction()
            compare(fakeLauncher.opened, [address, address, address])
            verify(!findChild(fallback, "fallbackLaunchFailed").visible)

            fakeLauncher.opens = false
            keyClick(Qt.Key_Space)
            compare(fakeLauncher.opened.length, 4)
            const failed = findChild(fallback, "fallbackLaunchFailed")
            verify(failed.visible)
            compare(failed.text, "No web browser could be opened. Copy the address above instead.")
            goBack(page)
        }

        function openSettingsInDrawer() {
            waitForRendering(frame)
            const drawer = findChild(frame, "settingsDrawer")
            drawer.open()
            tryCompare(drawer, "position", 1)
            return findChild(drawer.contentItem, "settingsView")
        }

        function test_legalPageClosedWhileStartingStartsAfreshWhenReopened() {
            const first = fakeWebView.count
            let page = openEntry("Privacy Policy")
            tryCompare(fakeWebView, "count", first + 1)
            goBack(page)
            verify(fakeWebView.released(first), "the unfinished web view is released")

            page = openEntry("Privacy Policy")
            tryCompare(fakeWebView, "count", first + 2)
            fakeWebView.answerInitialize(first, "")
            compare(fakeWebView.requestedUrl(first), "", "the first attempt goes nowhere")
            compare(drawn(page), shows(false, true, true))
            fakeWebView.answerInitialize(first + 1, "")
            fakeWebView.answerLoad(first + 1, "")
            fakeWebView.reportCompleted(first + 1)
            verify(!findChild(page, "loadingOverlay").visible)
        }
    }
}
