// SPDX-License-Identifier: MIT
#include "host_web_view.h"

#include <QCoreApplication>
#include <QtWebView/QtWebView>

namespace numbrix::host {

void prepareWebViewBeforeApp() {
    // The web engine shares OpenGL resources with the scene graph; Qt only
    // honours this attribute when it is set before the application object.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

bool HostWebView::isAvailable() const {
    return true;
}

bool HostWebView::prepare() {
    if (!prepared_) {
        prepared_ = true;
        QtWebView::initialize();
    }
    return isAvailable();
}

}  // namespace numbrix::host
