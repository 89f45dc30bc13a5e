// SPDX-License-Identifier: MIT
#include "app/core/controller_registry.h"

#include <QLoggingCategory>

#include <algorithm>

namespace numbrix {

namespace {
Q_LOGGING_CATEGORY(lcRegistry, "numbrix.controllers.registry", QtWarningMsg)
}  // namespace

ControllerRegistry::~ControllerRegistry() {
    // Destroy in reverse registration order so later controllers, which may
    // hold pointers to earlier ones, go first.
    for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
        // Runs the destructor only; onClose is left to pages that close.
        entries_.erase(*it);
    }
}

ControllerRegistry& ControllerRegistry::instance() {
    static ControllerRegistry registry;
    return registry;
}

void ControllerRegistry::insert(std::type_index type, std::unique_ptr<Controller> controller) {
    Controller* raw = controller.get();
    entries_.emplace(type, Entry{std::move(controller), pageDepth()});
    order_.push_back(type);
    qCDebug(lcRegistry) << "registered" << raw->metaObject()->className();
    // Runs last, so onInit can already find this controller, and those it registers come later in
    // order_ and are destroyed first.
    raw->onInit();
}

Controller* ControllerRegistry::lookup(std::type_index type) const {
    auto it = entries_.find(type);
    return it == entries_.end() ? nullptr : it->second.controller.get();
}

void ControllerRegistry::pagePushed(const QString& pageName) {
    pages_.push_back(pageName);
}

void ControllerRegistry::pagePopped() {
    // All of the page's controllers have left the registry before the first onClose runs, so a
    // lookup from there no longer finds them; each is destroyed before the next one's onClose.
    for (auto& controller : detachPage()) {
        controller->onClose();
        controller.reset();
    }
}

std::vector<std::unique_ptr<Controller>> ControllerRegistry::detachPage() {
    std::vector<std::unique_ptr<Controller>> detached;
    if (pages_.empty()) {
        return detached;  // the shell never closes
    }
    // Taken before the pop: with two pages open it is 2, so level 2 goes while levels 1 and 0
    // stay.
    const int closingLevel = pageDepth();
    pages_.pop_back();
    // Every controller bound to the closed page, newest first.
    for (auto it = order_.rbegin(); it != order_.rend();) {
        auto entry = entries_.find(*it);
        if (entry->second.pageLevel >= closingLevel) {
            detached.push_back(std::move(entry->second.controller));
            entries_.erase(entry);
            // Erasing invalidates the iterator, so it is rebuilt from the returned position: with
            // A, B, C and B erased, that is C, whose reverse iterator refers to A, the next to
            // visit.
            it = decltype(it)(order_.erase(std::next(it).base()));
        } else {
            ++it;
        }
    }
    return detached;
}

QString ControllerRegistry::currentPage() const {
    return pages_.empty() ? QString() : pages_.back();
}

}  // namespace numbrix
