// SPDX-License-Identifier: MIT
#include "app/core/qml_host.h"

#include <QLoggingCategory>
#include <QPointer>

#include "app/core/host_services.h"

namespace numbrix {

Q_LOGGING_CATEGORY(lcQmlHost, "numbrix.host", QtInfoMsg)

bool QmlHost::webViewAvailable() const {
    const WebViewSupport* webView = hostServices().webView;
    return webView != nullptr && webView->isAvailable();
}

bool QmlHost::prepareWebView() const {
    WebViewSupport* webView = hostServices().webView;
    return webView != nullptr && webView->prepare();
}

bool QmlHost::launchUrl(const QUrl& url) const {
    UrlLauncher* launcher = hostServices().urlLauncher;
    const bool launched = launcher != nullptr && launcher->launchUrl(url);
    if (!launched) {
        qCInfo(lcQmlHost).noquote() << "Could not launch " + url.toString();
    }
    return launched;
}

void QmlHost::watchConnectivity() {
    ConnectivityMonitor* monitor = hostServices().connectivity;
    if (watching_ || monitor == nullptr) {
        return;
    }
    watching_ = true;
    // The subscription outlives this object when its engine goes first.
    monitor->subscribe([self = QPointer<QmlHost>(this)](const QStringList& kinds) {
        if (self.isNull()) {
            return;
        }
        emit self->connectionKindsChanged(kinds);
        if (kinds.contains(QStringLiteral("none"))) {
            emit self->wentOffline();
        }
    });
}

}  // namespace numbrix
