// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

#include "app/core/controller_factory.h"
#include "app/core/controller_registry.h"

namespace numbrix::cli {

// The one way numbrix-cli hosts a controller: as the program creates it, by
// class name through the features' factories (with its onInit), in a
// registry of its own, and on the page the program opens it from: the
// shell's (calculators, converters, BMI, discount) or a page of its own
// (currency, GST), which closes, with the controller's onClose, when the
// host goes.
template <class T>
class HostedController {
public:
    // `page`: the page the screen opens as, or nullptr for the shell.
    explicit HostedController(const char* className, const char* page = nullptr) {
        if (page != nullptr) {
            registry_.pagePushed(QString::fromLatin1(page));
            onPage_ = true;
        }
        controller_ = qobject_cast<T*>(obtainController(QString::fromLatin1(className), registry_));
    }

    ~HostedController() {
        if (onPage_) {
            registry_.pagePopped();
        }
    }

    HostedController(const HostedController&) = delete;
    HostedController& operator=(const HostedController&) = delete;

    // Null only for a class name no feature registered.
    T* get() const { return controller_; }
    T& operator*() const { return *controller_; }
    T* operator->() const { return controller_; }

private:
    ControllerRegistry registry_;
    bool onPage_ = false;
    T* controller_ = nullptr;
};

}  // namespace numbrix::cli
