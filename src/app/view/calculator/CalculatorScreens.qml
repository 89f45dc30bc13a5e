// SPDX-License-Identifier: MIT
pragma Singleton
import QtQuick

// Holds the two calculator screens: each is built the first time the
// calculator tab asks for it and then lent to whichever tab slot shows the
// calculator, so changing tabs, calculators or layouts never rebuilds one.
Item {
    id: pool

    property Item standard: null
    property Item scientific: null

    // The screens are loaded by file name: a singleton of the module must not
    // depend on the module's types at compile time.
    function build(file) {
        const component = Qt.createComponent(file)
        const item = component.createObject(pool, { visible: false })
        if (!item)
            console.warn("cannot build", file, component.errorString())
        return item
    }

    function screen(kind) {
        if (kind === "scientific") {
            if (!scientific)
                scientific = build("ScientificCalculator.qml")
            return scientific
        }
        if (!standard)
            standard = build("CalculatorView.qml")
        return standard
    }

    // Takes a screen back when its slot goes away or shows the other kind.
    function release(screenItem, slot) {
        if (!screenItem || screenItem.parent !== slot)
            return
        screenItem.anchors.fill = undefined
        screenItem.visible = false
        screenItem.parent = pool
    }

}
