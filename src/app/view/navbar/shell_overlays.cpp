// SPDX-License-Identifier: MIT
#include "app/view/navbar/shell_overlays.h"

#include <QQuickItem>
#include <QQuickWindow>

#include "app/core/controller_registry.h"

namespace numbrix {

// Looks up afresh, from the window's item tree and the page depth, whether something covers the
// shell; no answer is stored between calls.
bool popupOpen(const QQuickWindow& window) {
    const QQuickItem* content = window.contentItem();
    if (content == nullptr) {
        return false;
    }
    for (const QQuickItem* child : content->childItems()) {
        // Matched by class name among the root item's children; without an overlay there the loop
        // finds nothing and the answer is false.
        if (!child->inherits("QQuickOverlay")) {
            continue;
        }
        for (const QQuickItem* shown : child->childItems()) {
            if (shown->isVisible() &&
                (!shown->inherits("QQuickPopupItem") || shown->hasActiveFocus())) {
                return true;
            }
        }
    }
    return false;
}

bool openOverShell(const QQuickWindow& window) {
    return ControllerRegistry::instance().pageDepth() > 0 || popupOpen(window);
}

}  // namespace numbrix
