// SPDX-License-Identifier: MIT
#pragma once

#include <QQuickImageProvider>
#include <QString>

#include "app/paint/icon_image_cache.h"

namespace numbrix {

inline constexpr const char* kTintedIconProviderId = "tinted";

// Draws the bundled SVG icons in one colour, as Material icons are used:
// "image://tinted/RRGGBB/assets/icons/.../name.svg". The icon is rendered
// straight from the library's resources at the requested size, so showing an
// icon loads none of Qt's image-format plugins (Qt Quick's own image loading
// tries every one of them). Only SVG files under assets/ are served; any other
// id gives an empty image. Given a cache folder, drawn icons are kept there
// and read back by later runs (see IconImageCache).
class TintedIconProvider : public QQuickImageProvider {
public:
    explicit TintedIconProvider(QString cacheDirectory = {});

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    IconImageCache cache_;
};

}  // namespace numbrix
