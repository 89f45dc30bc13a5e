// SPDX-License-Identifier: MIT
#include "host_web_view.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QQmlEngine>

namespace numbrix::host {

void prepareWebViewBeforeApp() {
    // The web engine shares OpenGL resources with the scene graph; Qt only
    // honours this attribute when it is set before the application object,
    // and then the engine can start later, when a page needs it.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

bool HostWebView::isAvailable() const {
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
    // Nothing to start here: importing QtWebView initialises the engine.
    return isAvailable();
}

}  // namespace numbrix::host
