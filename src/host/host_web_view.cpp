// SPDX-License-Identifier: MIT
#include "host/host_web_view.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>

#include <memory>

#include "host/gl_share_context.h"

namespace numbrix::host {

// Answers whether web pages can be shown, first by looking for the module's files, later by the
// outcome of one real import. state_ joins the two: prepare() moves it out of Untried once. From
// then on both methods return the stored outcome.
Q_LOGGING_CATEGORY(lcWebView, "numbrix.host.webview", QtInfoMsg)

void prepareWebViewBeforeApp() {
    shareOpenGLContextsIfSceneGraphNeedsIt();
}

bool HostWebView::isAvailable() const {
    if (state_ != State::Untried) {
        return state_ == State::Ready;
    }
    for (QString path : engine_.importPathList()) {
        if (path.startsWith(QLatin1String("qrc:"))) {
            path.remove(0, 3);  // "qrc:/x" is the resource path ":/x"
        }
        if (QFileInfo::exists(path + QLatin1String("/QtWebView/qmldir"))) {
            return true;
        }
    }
    return false;
}

bool HostWebView::prepare() {
    if (state_ == State::Untried) {
        ensureSharedOpenGLContext();
        QQmlComponent probe(&engine_);
        probe.setData("import QtWebView\nimport QtQml\nQtObject {}", QUrl());
        // create() runs only if the import compiled; otherwise object stays null and state_
        // becomes Failed, which later calls return without a second try.
        const std::unique_ptr<QObject> object(probe.isReady() ? probe.create() : nullptr);
        state_ = object ? State::Ready : State::Failed;
        if (!object) {
            qCWarning(lcWebView).noquote() << "web pages cannot be shown:" << probe.errorString();
        }
    }
    return state_ == State::Ready;
}

}  // namespace numbrix::host
