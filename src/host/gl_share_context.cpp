// SPDX-License-Identifier: MIT
#include "host/gl_share_context.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QOpenGLContext>
#include <QQuickWindow>

QT_BEGIN_NAMESPACE
// Exported by QtGui but declared only in its private headers; the web engine
// declares and calls it the same way.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
QT_END_NAMESPACE

namespace numbrix::host {
namespace {

Q_LOGGING_CATEGORY(lcShareContext, "numbrix.host.webview", QtInfoMsg)

QOpenGLContext* ownContext = nullptr;

void releaseOwnContext() {
    if (QOpenGLContext::globalShareContext() == ownContext) {
        qt_gl_set_global_share_context(nullptr);
    }
    delete ownContext;
    ownContext = nullptr;
}

// Anything but the software renderer may draw with OpenGL (the default
// hardware path, or an API chosen through QSG_RHI_BACKEND).
bool sceneGraphMayDrawWithOpenGL() {
    return QQuickWindow::sceneGraphBackend() != QLatin1String("software") &&
           qEnvironmentVariable("QT_QUICK_BACKEND") != QLatin1String("software");
}

}  // namespace

void shareOpenGLContextsIfSceneGraphNeedsIt() {
    if (sceneGraphMayDrawWithOpenGL()) {
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    }
}

void ensureSharedOpenGLContext() {
    if (QOpenGLContext::globalShareContext() != nullptr) {
        return;
    }
    ownContext = new QOpenGLContext;
    ownContext->setFormat(QSurfaceFormat::defaultFormat());
    if (!ownContext->create()) {
        // The web engine then draws without OpenGL, as it does anyway
        // under the software scene graph.
        qCInfo(lcShareContext) << "no OpenGL context can be created here";
    }
    qt_gl_set_global_share_context(ownContext);
    qAddPostRoutine(releaseOwnContext);
    // Qt::AA_ShareOpenGLContexts is not set here: Qt reads it only while the
    // application object is being made, and it warns when it is set later.
}

}  // namespace numbrix::host
