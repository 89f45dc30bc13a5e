// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls

// A modal popup over the whole window (sheets, dialogs). It takes the
// keyboard focus while open, so keys never reach the screen below, and gives
// it back to the item that had it when it closes. It closes by itself when
// its owner (the screen that opened it) is hidden, as when that page closes.
Popup {
    id: popup

    property Item owner: null
    property Item focusBeforeOpen: null

    parent: Overlay.overlay
    modal: true
    focus: true
    dim: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    onAboutToShow: {
        const window = popup.parent ? popup.parent.Window.window : null
        focusBeforeOpen = window ? window.activeFocusItem : null
    }
    onClosed: {
        const previous = focusBeforeOpen
        focusBeforeOpen = null
        if (previous && previous.visible)
            previous.forceActiveFocus()
    }

    Connections {
        target: popup.owner
        function onVisibleChanged() {
            if (popup.owner && !popup.owner.visible)
                popup.close()
        }
    }
}
