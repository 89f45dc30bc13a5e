// SPDX-License-Identifier: MIT
#include "app/core/qml_host.h"

#include <QPointer>

#include "app/core/host_services.h"
#include "app/core/url_launch.h"

namespace numbrix {

// Forwards QML calls to the installed host services, looked up afresh on each call. A missing web
// view service counts as unavailable, and connectivity changes come back to QML as signals.
bool QmlHost::webViewAvailable() const {
    const WebViewSupport* webView = hostServices().webView;
    return webView != nullptr && webView->isAvailable();
}

bool QmlHost::prepareWebView() const {
    WebViewSupport* webView = hostServices().webView;
    return webView != nullptr && webView->prepare();
}

bool QmlHost::launchUrl(const QUrl& url) const {
    return launchUrlOrReport(hostServices().urlLauncher, url);
}

void QmlHost::watchConnectivity() {
    ConnectivityMonitor* monitor = hostServices().connectivity;
    if (watching_ || monitor == nullptr) {
        return;
    }
    // Set before subscribing, because a subscription lasts for the whole run and a second one
    // would emit every change twice.
    watching_ = true;
    // The subscription outlives this object when its engine goes first.
    monitor->subscribe([self = QPointer<QmlHost>(this)](const QStringList& kinds) {
        // QPointer turns null once the object is destroyed, so late notices are dropped.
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
