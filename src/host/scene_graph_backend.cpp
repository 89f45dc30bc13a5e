// SPDX-License-Identifier: MIT
#include "host/scene_graph_backend.h"

#include <QQuickWindow>
#include <QtGlobal>

namespace numbrix::host {

void chooseSceneGraphBackend() {
    // The screens are flat colours, text and small images, which the software
    // renderer draws quickly; it starts faster and needs far less memory than
    // OpenGL, above all on the GPU-less machines (virtual desktops) where
    // OpenGL is emulated in software anyway. Shadows are painted on the CPU,
    // so nothing of the look depends on shaders.
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND") ||
        qEnvironmentVariableIsSet("QSG_RHI_BACKEND")) {
        return;
    }
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

}  // namespace numbrix::host
