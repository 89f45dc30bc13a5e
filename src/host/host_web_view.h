// SPDX-License-Identifier: MIT
#pragma once

#include "core/host_services.h"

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
    explicit HostWebView(const QQmlEngine& engine) : engine_(engine) {}

    // Whether QtWebView's QML module is installed where the engine looks
    // (it is a runtime package the build cannot check).
    bool isAvailable() const override;
    bool prepare() override;

private:
    const QQmlEngine& engine_;
};

// Must run before the QGuiApplication is constructed.
void prepareWebViewBeforeApp();

}  // namespace numbrix::host
