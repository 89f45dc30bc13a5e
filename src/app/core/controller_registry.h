// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "app/core/controller.h"

namespace numbrix {

// One controller per type. A controller belongs to the page that is current
// when it is registered: the shell's own page (the root, kept for the whole
// run) or a page pushed above it, whose closing discards the controller.
class ControllerRegistry {
public:
    ControllerRegistry() = default;
    ControllerRegistry(const ControllerRegistry&) = delete;
    ControllerRegistry& operator=(const ControllerRegistry&) = delete;
    ~ControllerRegistry();

    // The process-wide registry the screens use.
    static ControllerRegistry& instance();

    // Registers `controller` unless its type is registered already, in which
    // case the registered one is kept and `controller` is dropped without its
    // onInit. Returns the registered instance.
    template <class T>
    T* put(std::unique_ptr<T> controller) {
        if (T* existing = find<T>()) {
            return existing;
        }
        if (!controller) {
            return nullptr;  // nothing to register
        }
        T* raw = controller.get();
        insert(typeid(T), std::move(controller));
        return raw;
    }

    // The registered instance of T, or nullptr.
    template <class T>
    T* find() const {
        return static_cast<T*>(lookup(typeid(T)));
    }

    // The registered instance of T, created with `make` and registered first
    // when there is none.
    template <class T, class Factory>
    T* obtain(Factory&& make) {
        if (T* existing = find<T>()) {
            return existing;
        }
        return put<T>(std::forward<Factory>(make)());
    }

    template <class T>
    T* obtain() {
        return obtain<T>([] { return std::make_unique<T>(); });
    }

    // Page tracking: the navigation calls these when it pushes a page above
    // the shell and when that page closes. Pages nest like a stack.
    void pagePushed(const QString& pageName);
    void pagePopped();
    // Closes the current page for the registry at once but hands its
    // controllers, newest first, to the caller instead of discarding them:
    // a page on its way out (an exit animation) keeps drawing them, while a
    // page pushed meanwhile registers fresh ones. The caller runs onClose and
    // destroys them when the old page is gone. Empty for the shell.
    std::vector<std::unique_ptr<Controller>> detachPage();
    QString currentPage() const;
    int pageDepth() const { return static_cast<int>(pages_.size()); }

    bool isRegistered(std::type_index type) const { return lookup(type) != nullptr; }

private:
    struct Entry {
        std::unique_ptr<Controller> controller;
        int pageLevel;  // 0 = the shell
    };

    void insert(std::type_index type, std::unique_ptr<Controller> controller);
    Controller* lookup(std::type_index type) const;

    std::map<std::type_index, Entry> entries_;
    std::vector<std::type_index> order_;  // registration order, for orderly teardown
    std::vector<QString> pages_;
};

}  // namespace numbrix
