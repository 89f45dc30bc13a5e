// SPDX-License-Identifier: MIT
#include "app/core/accessible_actions.h"

#include <QQuickItem>
#include <QQuickWindow>

#include "app/core/page_tracker.h"

namespace numbrix {

// Decides whether an assistive action may reach a control, and reorders siblings for reading.
// QQuickItem reports effective visibility and enablement, so a hidden or disabled ancestor also
// blocks the action.
bool AccessibleActions::allowed(QQuickItem* control) const {
    if (control == nullptr || !control->isVisible() || !control->isEnabled()) {
        return false;
    }
    const QQuickWindow* window = control->window();
    if (window == nullptr || !window->isVisible()) {
        return false;
    }
    return !PageTracker::isOnClosingPage(control);
}

void AccessibleActions::readBefore(QQuickItem* item, QQuickItem* before) const {
    if (item == nullptr || before == nullptr || item == before || item->parentItem() == nullptr ||
        item->parentItem() != before->parentItem()) {
        return;
    }
    // stackBefore only works among children of one parent, hence the guard above.
    item->stackBefore(before);
}

}  // namespace numbrix
