// SPDX-License-Identifier: MIT
#include "host/windows/window_icon.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QWindow>

#include "host/windows/app_icons.h"

namespace numbrix::windows {

// Collects every loaded icon size that converts to an image into one QIcon, then sets it on both
// the application and the window. Sizes that fail to convert are skipped; if none is left, neither
// icon is touched.
void setWindowIconFromResources(QWindow& window) {
    const AppIcons loaded;
    QIcon icon;
    for (const AppIcons::Sized& sized : loaded.icons()) {
        const QImage image = QImage::fromHICON(sized.icon);
        if (!image.isNull()) {
            icon.addPixmap(QPixmap::fromImage(image));
        }
    }
    if (icon.isNull()) {
        return;  // Qt's default icon stays
    }
    QGuiApplication::setWindowIcon(icon);
    window.setIcon(icon);
}

}  // namespace numbrix::windows
