// SPDX-License-Identifier: MIT
#include "app/core/page_tracker.h"

#include <QJSEngine>
#include <QLoggingCategory>
#include <QPointer>
#include <QQuickItem>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/core/controller_registry.h"
#include "app/core/heap_in_use.h"

namespace numbrix {
namespace {

// The heap in use as each page opens: whatever the pages closed before it
// left behind shows here (the end-to-end memory tests and the monkey read it).
// Off unless asked for: with it on, every page opened also collects the
// script engine's garbage.
Q_LOGGING_CATEGORY(lcPageMemory, "numbrix.pages.memory", QtWarningMsg)

// Pages between pageClosing and their destruction, across every engine: the
// registry they report to is process-wide too.
std::vector<QPointer<QObject>>& closingPages() {
    static std::vector<QPointer<QObject>> pages;
    return pages;
}

}  // namespace

int PageTracker::depth() const {
    return ControllerRegistry::instance().pageDepth();
}

void PageTracker::pagePushed(const QString& name) {
    if (lcPageMemory().isDebugEnabled()) {
        qCDebug(lcPageMemory).noquote()
            << "opening" << name << "with heap in use:" << heapInUseBytes() / 1024 << "KiB";
        // The script engine collects its garbage when its own heap fills,
        // every few pages, and the objects it owned go with it: figures
        // taken at such different distances from a collection differ by
        // hundreds of KiB. Collected here, each figure holds, beyond what is
        // in use, only the garbage made since the last page opened.
        if (QJSEngine* engine = qjsEngine(this)) {
            engine->collectGarbage();
        }
    }
    ControllerRegistry::instance().pagePushed(name);
    emit depthChanged();
}

void PageTracker::pageClosing(QObject* pageItem) {
    if (pageItem == nullptr) {
        popOne();
        return;
    }
    auto& closing = closingPages();
    std::erase_if(closing, [](const QPointer<QObject>& page) { return page.isNull(); });
    closing.emplace_back(pageItem);
    // The page leaves the registry's stack now, so a page opened during its
    // exit animation gets controllers of its own; the closing page keeps
    // drawing its controllers until it is destroyed, and they go with it.
    auto controllers = std::make_shared<std::vector<std::unique_ptr<Controller>>>(
        ControllerRegistry::instance().detachPage());
    emit depthChanged();
    connect(pageItem, &QObject::destroyed, this, [controllers] {
        for (auto& controller : *controllers) {
            controller->onClose();
            controller.reset();
        }
    });
}

bool PageTracker::isOnClosingPage(const QQuickItem* item) {
    const auto& closing = closingPages();
    for (const QQuickItem* up = item; up != nullptr; up = up->parentItem()) {
        if (std::any_of(closing.begin(), closing.end(),
                        [up](const QPointer<QObject>& page) { return page.data() == up; })) {
            return true;
        }
    }
    return false;
}

void PageTracker::popOne() {
    ControllerRegistry::instance().pagePopped();
    emit depthChanged();
}

}  // namespace numbrix
