// SPDX-License-Identifier: MIT
#include "host/host_web_view.h"

#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>

#include <memory>

#include "host/gl_share_context.h"
#include "host/web_view_installation.h"

namespace numbrix::host {

// Decides whether web pages can be shown, in two stages: a look at the installed files, then a
// real import of QtWebView. isAvailable() answers from the files until prepare() has run and from
// the import's outcome afterwards. prepare() leaves Untried once, for Ready or Failed, and later
// calls only repeat that result, so a failure is not retried.
Q_LOGGING_CATEGORY(lcWebView, "numbrix.host.webview", QtInfoMsg)

void prepareWebViewBeforeApp() {
    shareOpenGLContextsIfSceneGraphNeedsIt();
}

const QString& HostWebView::missingPiece() const {
    if (!missingPiece_) {
        missingPiece_ = missingWebViewPiece(findWebViewInstallation(engine_));
    }
    return *missingPiece_;
}

bool HostWebView::isAvailable() const {
    if (state_ != State::Untried) {
        return state_ == State::Ready;
    }
    return missingPiece().isEmpty();
}

bool HostWebView::prepare() {
    if (state_ == State::Untried) {
        if (!missingPiece().isEmpty()) {
            qCWarning(lcWebView).noquote() << "web pages cannot be shown:" << missingPiece();
            state_ = State::Failed;
            return false;
        }
        ensureSharedOpenGLContext();
        QQmlComponent probe(&engine_);
        probe.setData("import QtWebView\nimport QtQml\nQtObject {}", QUrl());
        // A failed import leaves the component not ready, so a null object stands for failure and
        // errorString() holds the reason.
        const std::unique_ptr<QObject> object(probe.isReady() ? probe.create() : nullptr);
        state_ = object ? State::Ready : State::Failed;
        if (!object) {
            qCWarning(lcWebView).noquote() << "web pages cannot be shown:" << probe.errorString();
        }
    }
    return state_ == State::Ready;
}

}  // namespace numbrix::host
