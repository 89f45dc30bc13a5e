// SPDX-License-Identifier: MIT
#pragma once

#include "app/core/host_services.h"

class QQmlEngine;

namespace numbrix::host {

// Web pages inside the window through QtWebView's QML module. The host does
// not link QtWebView: linking it alone loads and starts the web engine (the
// largest library the program can use) with the application object, which
// would roughly double the time to the first frame. Only the flag the engine
// needs before the application object exists is set at start-up (see
// prepareWebViewBeforeApp); the module, and with it the engine, loads when
// the first page that holds a WebView is compiled.
class HostWebView final : public WebViewSupport {
public:
    explicit HostWebView(QQmlEngine& engine) : engine_(engine) {}

    // Before prepare(): whether QtWebView's QML module is installed where
    // the engine looks (a runtime package the build cannot check). After:
    // whether importing it worked.
    bool isAvailable() const override;
    // Imports QtWebView on the calling (GUI) thread, which loads the module
    // and starts the web engine there. A page built later, even one compiled
    // on the engine's loader thread, then finds both ready.
    bool prepare() override;

private:
    QQmlEngine& engine_;
    enum class State { Untried, Ready, Failed } state_ = State::Untried;
};

// Must run before the QGuiApplication is constructed.
void prepareWebViewBeforeApp();

}  // namespace numbrix::host
