// SPDX-License-Identifier: MIT
#include "app/core/accessible_announcement.h"

#include <QtGui/qtguiglobal.h>

#if QT_CONFIG(accessibility)
#include <QAccessible>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

#include <deque>
#endif

namespace numbrix {

#if QT_CONFIG(accessibility)
namespace {

// Notifications a reader may still be reading when the next one comes.
constexpr std::size_t kKeptNotifications = 8;

// The window announcements belong to: the one with the focus, else the
// first one shown.
QWindow* announcingWindow() {
    if (QWindow* focused = QGuiApplication::focusWindow()) {
        return focused;
    }
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

// An accessible that no item stands for: no object, no children of its own
// unless it says so, never focused.
class DetachedAccessible : public QAccessibleInterface {
public:
    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::State state() const override { return {}; }
};

// The status bar the notifications name as their parent. It answers only for the newest: an older
// one that is still kept gets -1 from indexOfChild, though its own parent() still leads here.
class AnnouncementRegion final : public DetachedAccessible {
public:
    void setWindow(QWindow* window) { window_ = window; }
    void setLatest(QAccessibleInterface* latest) { latest_ = latest; }

    QWindow* window() const override { return window_; }
    QAccessibleInterface* parent() const override {
        // The region can outlive the window it points at; once that window is destroyed the
        // QPointer reads null and the region answers with no parent instead of following a dead
        // pointer.
        return window_ != nullptr ? QAccessible::queryAccessibleInterface(window_.data()) : nullptr;
    }
    QAccessibleInterface* child(int index) const override { return index == 0 ? latest_ : nullptr; }
    int childCount() const override { return latest_ != nullptr ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child == latest_ ? 0 : -1;
    }
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::StatusBar; }

private:
    QPointer<QWindow> window_;
    // Not owned. It must be null or point at a notification that is still registered, since
    // child() hands it out unchecked.
    QAccessibleInterface* latest_ = nullptr;
};

// Holds its own text but asks the region for the window, so kept notifications move along when a
// later announcement comes from another window.
class AnnouncementNotification final : public DetachedAccessible {
public:
    AnnouncementNotification(QString text, AnnouncementRegion* region)
        : text_(std::move(text)), region_(region) {}

    QWindow* window() const override { return region_->window(); }
    QAccessibleInterface* parent() const override { return region_; }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? text_ : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }

private:
    QString text_;
    AnnouncementRegion* region_;
};

struct Announcements {
    AnnouncementRegion* region = nullptr;
    std::deque<QAccessible::Id> kept;
};

Announcements& announcements() {
    static Announcements state;
    // First reached once accessibility is active and a window is found, so a run without
    // announcements registers nothing.
    if (state.region == nullptr) {
        state.region = new AnnouncementRegion;  // Qt's accessible cache owns it
        QAccessible::registerAccessibleInterface(state.region);
    }
    return state;
}

}  // namespace

void announceToAccessibility(const QString& text) {
    if (!QAccessible::isActive()) {
        return;
    }
    QWindow* window = announcingWindow();
    if (window == nullptr) {
        return;
    }
    Announcements& state = announcements();
    state.region->setWindow(window);
    auto* notification = new AnnouncementNotification(text, state.region);
    // Registering gives the id that the later deletion goes by, as there is no QObject to find the
    // notification through.
    state.kept.push_back(QAccessible::registerAccessibleInterface(notification));
    // Set before the event goes out, so a reader that reacts by asking the region already finds
    // this notification as child 0.
    state.region->setLatest(notification);
    QAccessibleEvent shown(notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    // The ninth announcement makes the size 9, so the oldest is deleted, object and all, and 8
    // remain. The front is never the region's latest, because the newest was pushed at the back
    // and the limit is above zero.
    while (state.kept.size() > kKeptNotifications) {
        QAccessible::deleteAccessibleInterface(state.kept.front());
        state.kept.pop_front();
    }
}

#else

void announceToAccessibility(const QString&) {}

#endif

}  // namespace numbrix
