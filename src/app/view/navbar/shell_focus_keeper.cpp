// SPDX-License-Identifier: MIT
#include "app/view/navbar/shell_focus_keeper.h"

#include <QLoggingCategory>
#include <QTimer>

#include "app/view/navbar/shell_overlays.h"

namespace numbrix {
namespace {

Q_LOGGING_CATEGORY(lcShellFocus, "numbrix.shell.focus", QtWarningMsg)

}  // namespace

void ShellFocusKeeper::setFocusNode(QQuickItem* node) {
    if (node == focusNode_) {
        return;
    }
    QObject::disconnect(windowWatch_);
    QObject::disconnect(shownWatch_);
    focusNode_ = node;
    if (focusNode_ != nullptr) {
        windowWatch_ =
            connect(focusNode_, &QQuickItem::windowChanged, this, &ShellFocusKeeper::watch);
        // The page stack shows the shell again as a page closes, which may
        // come after the page has left.
        shownWatch_ =
            connect(focusNode_, &QQuickItem::visibleChanged, this, &ShellFocusKeeper::lookLater);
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
    QObject::disconnect(rootWatch_);
    QObject::disconnect(overlayWatch_);
    overlay_ = nullptr;
    window_ = window;
    if (window_ != nullptr) {
        focusWatch_ = connect(window_, &QQuickWindow::activeFocusItemChanged, this,
                              &ShellFocusKeeper::lookLater);
        // The overlay announces itself while it is still being made (as a
        // plain item), so it is looked for once that is over.
        rootWatch_ = connect(window_->contentItem(), &QQuickItem::childrenChanged, this,
                             &ShellFocusKeeper::watchOverlay, Qt::QueuedConnection);
        watchOverlay();
    }
}

void ShellFocusKeeper::watchOverlay() {
    if (window_ == nullptr || overlay_ != nullptr) {
        return;
    }
    for (QQuickItem* child : window_->contentItem()->childItems()) {
        if (child->inherits("QQuickOverlay")) {
            overlay_ = child;
            // A popup leaves the overlay once it has closed (a drawer that
            // finished sliding out while a page was open over the shell).
            overlayWatch_ =
                connect(child, &QQuickItem::childrenChanged, this, &ShellFocusKeeper::lookLater);
            return;
        }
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
    qCDebug(lcShellFocus) << "focus on" << (window_ ? window_->activeFocusItem() : nullptr)
                          << "shell shown" << (focusNode_ && focusNode_->isVisible())
                          << "open over it" << (window_ && openOverShell(*window_));
    if (focusStrayed()) {
        focusNode_->forceActiveFocus(Qt::OtherFocusReason);
    }
}

}  // namespace numbrix
