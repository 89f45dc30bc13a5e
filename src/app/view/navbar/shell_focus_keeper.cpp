// SPDX-License-Identifier: MIT
#include "app/view/navbar/shell_focus_keeper.h"

#include <QTimer>

#include "app/view/navbar/shell_overlays.h"

namespace numbrix {

void ShellFocusKeeper::setFocusNode(QQuickItem* node) {
    if (node == focusNode_) {
        return;
    }
    QObject::disconnect(windowWatch_);
    focusNode_ = node;
    if (focusNode_ != nullptr) {
        windowWatch_ = connect(focusNode_, &QQuickItem::windowChanged, this,
                               &ShellFocusKeeper::watch);
        watch(focusNode_->window());
    } else {
        watch(nullptr);
    }
    emit focusNodeChanged();
}

void ShellFocusKeeper::watch(QQuickWindow* window) {
    if (window == window_) {
        return;
    }
    QObject::disconnect(focusWatch_);
    window_ = window;
    if (window_ != nullptr) {
        focusWatch_ = connect(window_, &QQuickWindow::activeFocusItemChanged, this,
                              &ShellFocusKeeper::lookLater);
    }
}

bool ShellFocusKeeper::focusStrayed() const {
    if (focusNode_ == nullptr || window_ == nullptr || focusNode_->window() != window_ ||
        !window_->isVisible() || !focusNode_->isVisible() || !focusNode_->isEnabled()) {
        return false;
    }
    // No focus at all: the window is not the active one; it gets its focus
    // chain back when it is again.
    const QQuickItem* focused = window_->activeFocusItem();
    if (focused == nullptr || focused == focusNode_ || focusNode_->isAncestorOf(focused)) {
        return false;
    }
    return !openOverShell(*window_);
}

void ShellFocusKeeper::lookLater() {
    if (lookPending_) {
        return;
    }
    lookPending_ = true;
    QTimer::singleShot(0, this, &ShellFocusKeeper::reclaim);
}

void ShellFocusKeeper::reclaim() {
    lookPending_ = false;
    if (focusStrayed()) {
        focusNode_->forceActiveFocus(Qt::OtherFocusReason);
    }
}

}  // namespace numbrix
