// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

#include "app/core/host_services.h"

class QQmlEngine;

namespace numbrix::host {

// Web pages inside the window through QtWebView's QML module. The host does
// not link QtWebView: linking it alone loads and starts the web engine (the
// largest library the program can use) with the application object, which
// would roughly double the time to the first frame. The module, the engine
// and the OpenGL context the engine shares (gl_share_context.h) are made
// ready by prepare(), when the first page that holds a WebView opens.
class HostWebView final : public WebViewSupport {
public:
    explicit HostWebView(QQmlEngine& engine) : engine_(engine) {}

    // Before prepare(): whether every piece a web view needs is installed
    // where Qt looks (web_view_installation.h: run-time packages the build
    // cannot check). After: whether importing QtWebView worked.
    bool isAvailable() const override;
    // Creates the shared OpenGL context and imports QtWebView on the calling
    // (GUI) thread, which loads the module and starts the web engine there. A
    // page built later, even one compiled on the engine's loader thread, then
    // finds both ready. Where a piece is missing, nothing is loaded and the
    // answer is false.
    bool prepare() override;

private:
    // What missingWebViewPiece() says, looked up once: packages do not come
    // and go while the program runs.
    const QString& missingPiece() const;

    QQmlEngine& engine_;
    mutable std::optional<QString> missingPiece_;
    enum class State { Untried, Ready, Failed } state_ = State::Untried;
};

// Must run before the QGuiApplication is constructed, after the scene graph
// is chosen: sets up only what cannot wait for prepare(), which under the
// software scene graph is nothing.
void prepareWebViewBeforeApp();

}  // namespace numbrix::host
