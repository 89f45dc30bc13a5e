// SPDX-License-Identifier: MIT
import QtQuick
import Numbrix

// History, expression and result, right-aligned and laid out from the bottom.
// The history is a list view over the controller's history model: only the
// lines in sight (and a little beyond) exist as items, and a new calculation
// adds one row (two lines) instead of rebuilding every line. The expression and the
// result are the list's footer, so all of it scrolls as one column. Whenever a
// line is added or the footer grows, the view goes to its end, so the newest
// lines stay in view; older history is reached by scrolling up. A screen
// reader reads the lines top to bottom: history, expression, result.
ListView {
    id: display

    required property Calculator controller
    property int expressionWeight: Font.Medium

    // What the footer shows, read here once per change: the footer reads
    // only the display's own properties.
    readonly property string expressionText: controller.expression === "" ? "0"
                                                                          : controller.expression
    readonly property bool resultShown: controller.resultShown
    readonly property string resultText: controller.result === "" ? ""
                                       : controller.resultShown ? controller.result
                                       : "= " + controller.result

    function showNewest() {
        if (count > 0) {
            positionViewAtEnd()
            return
        }
        // Without a history line the view cannot position itself (it has no
        // item), so an expression taller than the display would show its
        // start: its end and the preview are scrolled in here.
        contentY = Math.max(originY - topMargin, originY + contentHeight + bottomMargin - height)
    }

    // A short history sits at the bottom, above the keypad: the space above
    // it is set here, not bound, because the view works out its content
    // height again while that space changes (a binding would loop, and keep
    // a stale value). A change met while one is being made is made again
    // just after it.
    property bool placing: false

    function placeAtBottom() {
        if (placing) {
            placeLater.restart()
            return
        }
        placing = true
        topMargin = Math.max(0, height - contentHeight)
        placing = false
    }

    // Screen readers go through a view's children in the order the view
    // holds them, not as they are drawn: the view adds its footer first and
    // the lines as it builds or reuses them. They are put in reading order:
    // the history lines top to bottom, then the footer.
    function orderForReading() {
        const footer = footerItem
        if (!footer)
            return
        // The view's children come as a list property, not an array.
        const held = contentItem.children
        const lines = []
        let footerAt = -1
        let inOrder = true
        let lastY = -Infinity
        for (let i = 0; i < held.length; ++i) {
            const child = held[i]
            if (child === footer) {
                footerAt = i
            } else if (child.objectName === "historyEntry" && child.visible && !child.pooled) {
                lines.push(child)
                if (footerAt >= 0 || child.y < lastY)
                    inOrder = false
                lastY = child.y
            }
        }
        if (inOrder)
            return
        lines.sort((a, b) => a.y - b.y)
        for (const item of lines)
            AccessibleActions.readBefore(item, footer)
    }

    // Goes to the newest lines once the change is laid out: several changes
    // in one turn of the event loop move the view once.
    function showNewestLater() {
        newestLater.restart()
    }

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    reuseItems: true
    model: controller.history
    onCountChanged: showNewestLater()
    onHeightChanged: {
        placeAtBottom()
        showNewestLater()
    }
    onContentHeightChanged: placeAtBottom()
    // Scrolling builds and reuses lines, which the view adds out of order.
    onContentYChanged: readingOrderLater.restart()
    Component.onCompleted: placeAtBottom()
    Accessible.role: Accessible.Pane
    Accessible.name: "Display"
    // Tab stops at the history lines in sight only (HistoryLine), not at
    // every calculation of the history.
    readonly property bool tabWalksShownEntriesOnly: true

    // A history line taken back into the calculation (a click on it, or
    // the entry's accessible Press action for the value).
    function useHistoryValue(row) {
        controller.useHistoryValue(row)
    }
    function useHistoryExpression(row) {
        controller.useHistoryExpression(row)
    }

    // One finished calculation: its expression, then "= " and its value.
    // A screen reader meets it as one item whose name says it in words
    // ("12 times 3 equals 36"), not as two lines of symbols; its Press action
    // takes the value back, its "Use expression" action the expression. A
    // line the view keeps for reuse after the history was cleared stays out
    // of the accessibility tree until it shows a calculation again.
    delegate: HistoryEntry {
        id: entry
        required property int index
        required property string expression
        required property string value
        required property string spoken
        required property string spokenExpression
        required property string spokenValue
        property bool pooled: false
        // The display this entry belongs to (a delegate does not see the
        // file's ids without a bound component, which the footer rules out).
        // Untyped: Qt 6.8 (the Windows build) answers undefined to
        // `ListView.view as CalculatorDisplay` inside this very file, which
        // left every history line dead to clicks and the Press action there.
        readonly property var owner: ListView.view
        // The text of the line at `y` (the entry's own coordinates), as Copy
        // takes it: the expression, or the value without "= ".
        function lineTextAt(y) {
            return y < valueLine.y ? expression : value
        }
        objectName: "historyEntry"
        width: ListView.view.width
        // The two lines, one under the other (they stay the entry's own
        // children).
        implicitHeight: expressionLine.height + valueLine.height
        ListView.onPooled: pooled = true
        ListView.onReused: pooled = false
        Accessible.role: Accessible.StaticText
        Accessible.name: spoken
        Accessible.ignored: pooled
        Accessible.onPressAction: {
            if (AccessibleActions.allowed(entry))
                entry.owner.useHistoryValue(entry.index)
        }
        onExpressionRequested: {
            if (AccessibleActions.allowed(entry))
                entry.owner.useHistoryExpression(entry.index)
        }

        TapHandler {
            onTapped: eventPoint => {
                if (entry.mapFromItem(null, eventPoint.scenePosition).y < valueLine.y)
                    entry.owner.useHistoryExpression(entry.index)
                else
                    entry.owner.useHistoryValue(entry.index)
            }
        }

        HistoryLine {
            id: expressionLine
            objectName: "historyLine"
            view: entry.owner
            text: entry.expression
            spokenText: entry.spokenExpression
            onActivated: entry.owner.useHistoryExpression(entry.index)
        }

        HistoryLine {
            id: valueLine
            objectName: "historyLine"
            y: expressionLine.height
            view: entry.owner
            text: "= " + entry.value
            spokenText: entry.spokenValue
            onActivated: entry.owner.useHistoryValue(entry.index)
        }
    }

    // The footer reads the view's ids: Qt 6.4's ListView cannot create a
    // footer bound to its file's context (pragma ComponentBehavior: Bound),
    // so qmllint's check of unqualified access is off for it alone.
    // qmllint disable unqualified
    footer: Column {
        width: display.width
        onHeightChanged: display.showNewestLater()

        Text {
            objectName: "expressionLine"
            width: parent.width
            visible: !display.resultShown
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.WrapAnywhere
            text: display.expressionText
            color: Theme.textColor
            font.family: Theme.fontFamily
            font.pixelSize: CalculatorStyle.expressionSize
            font.weight: display.expressionWeight
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Text {
            objectName: "resultLine"
            width: parent.width
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.WrapAnywhere
            text: display.resultText
            color: display.resultShown ? Theme.accent : Theme.textColor
            font.family: Theme.fontFamily
            font.pixelSize: display.resultShown ? CalculatorStyle.finalResultSize
                                                           : CalculatorStyle.previewSize
            font.weight: Font.Medium
            // Each change of the text is a name change a screen reader hears.
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            Accessible.description: "Result"
        }
    }
    // qmllint enable unqualified

    // Right-click: Copy and Paste (the keyboard has Ctrl+C and Ctrl+V). The
    // menu is built on its first use, from its file, so neither it nor Qt
    // Quick Controls cost anything at start-up.
    TapHandler {
        parent: display
        target: null
        acceptedButtons: Qt.RightButton
        // Without a target the point is not mapped to the view: from the scene.
        onTapped: eventPoint => display.openClipboardMenu(
                      display.mapFromItem(null, eventPoint.scenePosition))
    }

    // A ClipboardMenu once built (by file name, so not typed here).
    property var clipboardMenu: null

    // The menu at `position` (the view's coordinates): Copy takes the history
    // line there, if there is one.
    function openClipboardMenu(position) {
        if (!clipboardMenu) {
            const component = Qt.createComponent("ClipboardMenu.qml")
            clipboardMenu = component.createObject(display, { calculator: display.controller })
            if (!clipboardMenu) {
                console.warn("cannot build the clipboard menu", component.errorString())
                return
            }
        }
        const entry = itemAt(position.x + contentX, position.y + contentY)
        let line = ""
        if (entry && entry.objectName === "historyEntry")
            line = entry.lineTextAt(mapToItem(entry, position.x, position.y).y)
        clipboardMenu.openAtPointer(line)
    }

    // A paste over the limit types nothing; this notice, at the top of the
    // display, says why. Built on the first refusal, by file name, like the
    // menu, so it costs nothing before.
    property var pasteNotice: null

    function showPasteRefused() {
        if (!pasteNotice) {
            const component = Qt.createComponent("qrc:/qt/qml/Numbrix/kit/Snackbar.qml")
            pasteNotice = component.createObject(display, { objectName: "pasteRefusedNotice" })
            if (!pasteNotice) {
                console.warn("cannot build the paste notice", component.errorString())
                return
            }
            pasteNotice.area = Qt.binding(() => Qt.rect(0, 0, display.width, 0))
        }
        pasteNotice.show("Not pasted", "The text is over 10,000 characters.")
    }

    Connections {
        target: display.controller
        function onPasteRefused() {
            display.showPasteRefused()
        }
    }

    Timer {
        id: newestLater
        interval: 0
        onTriggered: {
            display.showNewest()
            display.orderForReading()
        }
    }

    Timer {
        id: placeLater
        interval: 0
        onTriggered: display.placeAtBottom()
    }

    Timer {
        id: readingOrderLater
        interval: 0
        onTriggered: display.orderForReading()
    }
}
