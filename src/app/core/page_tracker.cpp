// SPDX-License-Identifier: MIT
#include "app/core/page_tracker.h"

#include "app/core/controller_registry.h"

namespace numbrix {

int PageTracker::depth() const {
    return ControllerRegistry::instance().pageDepth();
}

void PageTracker::pagePushed(const QString& name) {
    ControllerRegistry::instance().pagePushed(name);
    emit depthChanged();
}

void PageTracker::pageClosing(QObject* pageItem) {
    if (pageItem == nullptr) {
        popOne();
        return;
    }
    connect(pageItem, &QObject::destroyed, this, &PageTracker::popOne);
}

void PageTracker::popOne() {
    ControllerRegistry::instance().pagePopped();
    emit depthChanged();
}

}  // namespace numbrix
