// SPDX-License-Identifier: MIT
pragma Singleton
import QtQuick

// Lets any screen open a page above the shell: AppNavigation.push(component,
// "MassConverterScreen"). The frame's page stack installs itself here.
QtObject {
    property var stack: null

    function push(component, name, properties) {
        return stack ? stack.pushPage(component, name, properties) : null
    }

    function pop() {
        if (stack)
            stack.popPage()
    }
}
