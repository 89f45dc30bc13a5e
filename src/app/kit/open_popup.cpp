// SPDX-License-Identifier: MIT
#include "app/kit/open_popup.h"

namespace numbrix {

QQuickItem* openPopupItem(const QQuickWindow& window) {
    const QQuickItem* content = window.contentItem();
    if (content == nullptr) {
        return nullptr;
    }
    QQuickItem* topmost = nullptr;
    for (const QQuickItem* child : content->childItems()) {
        if (!child->inherits("QQuickOverlay")) {
            continue;
        }
        for (QQuickItem* shown : child->childItems()) {
            if (!shown->isVisible() || !shown->inherits("QQuickPopupItem")) {
                continue;
            }
            if (shown->hasActiveFocus()) {
                return shown;
            }
            if (topmost == nullptr || shown->z() >= topmost->z()) {
                topmost = shown;
            }
        }
    }
    return topmost;
}

}  // namespace numbrix
