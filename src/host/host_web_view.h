// SPDX-License-Identifier: MIT
#pragma once

#include "core/host_services.h"

namespace numbrix::host {

// Web pages inside the window through QtWebView. Only the flag the web engine
// needs before the application object exists is set at start-up (see
// prepareWebViewBeforeApp); the engine itself is initialised when the first
// web page opens, so start-up does not pay for it.
class HostWebView final : public WebViewSupport {
public:
    bool isAvailable() const override;
    bool prepare() override;

private:
    bool prepared_ = false;
};

// Must run before the QGuiApplication is constructed.
void prepareWebViewBeforeApp();

}  // namespace numbrix::host
