// SPDX-License-Identifier: MIT
#include "app/kit/app_navigation.h"

#include <QQmlEngine>
#include <QQuickItem>

#include <utility>

#include "app/core/page_tracker.h"

namespace numbrix {

// Relays page pushes and pops to a stack it reaches only through signals. A push asks for a stack
// when none is set, names the page to the tracker, then emits pushRequested and returns what
// pagePushed stored during that emission, so the answer has to arrive synchronously. A closing
// page reaches the tracker through pagePopped.
AppNavigation::AppNavigation(PageTracker* tracker, QObject* parent)
    : QObject(parent), tracker_(tracker) {}

AppNavigation* AppNavigation::create(QQmlEngine* engine, QJSEngine*) {
    const int trackerType = qmlTypeId("Numbrix", 1, 0, "PageTracker");
    return new AppNavigation(
        trackerType < 0 ? nullptr : engine->singletonInstance<PageTracker*>(trackerType));
}

AppNavigation* AppNavigation::of(QQmlEngine& engine) {
    const int typeId = qmlTypeId("Numbrix", 1, 0, "AppNavigation");
    return typeId < 0 ? nullptr : engine.singletonInstance<AppNavigation*>(typeId);
}

void AppNavigation::setStack(const QJSValue& stack) {
    if (stack_.strictlyEquals(stack)) {
        return;
    }
    stack_ = stack;
    emit stackChanged();
}

QVariant AppNavigation::push(const QVariant& page, const QString& name,
                             const QVariantMap& properties) {
    if (stack_.isNull()) {
        emit stackWanted();
    }
    if (stack_.isNull()) {
        return {};
    }
    // Before the page's item is created, so the controllers it obtains while
    // it builds belong to it.
    if (tracker_ != nullptr) {
        tracker_->pagePushed(name);
    }
    // Cleared so that a request without an answer returns null, not a page reported outside this
    // push.
    pushed_ = nullptr;
    emit pushRequested(page, properties);
    // The exchange leaves no page behind in the field after the call.
    return QVariant::fromValue(std::exchange(pushed_, nullptr).data());
}

void AppNavigation::pop() {
    if (!stack_.isNull()) {
        emit popRequested();
    }
}

void AppNavigation::pagePushed(QQuickItem* page) {
    pushed_ = page;
}

void AppNavigation::pagePopped(QQuickItem* page) {
    if (tracker_ != nullptr) {
        tracker_->pageClosing(page);
    }
}

}  // namespace numbrix
