// SPDX-License-Identifier: MIT
pragma Singleton
import QtQuick

// Lets any screen open a page above the shell: AppNavigation.push(component,
// "MassConverterScreen") builds a fresh page, destroyed when it closes;
// AppNavigation.pushKept(page, "MassConverterScreen") shows a page the
// caller owns and keeps after it closes. The frame's page stack installs
// itself here.
QtObject {
    property var stack: null

    function push(component, name, properties) {
        return stack ? stack.pushPage(component, name, properties) : null
    }

    function pushKept(page, name) {
        return stack ? stack.pushKeptPage(page, name) : null
    }

    function pop() {
        if (stack)
            stack.popPage()
    }
}
