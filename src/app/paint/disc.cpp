// SPDX-License-Identifier: MIT
#include "app/paint/disc.h"

#include <QPainter>

#include "app/paint/painted_image_cache.h"

namespace numbrix {

// Draws a filled circle on a transparent square and keeps it in a cache shared by all calls, so
// the drawing code is handed over as a function for the cache to call.
QImage discImage(const QColor& color, int side) {
    if (side <= 0 || side > kMaxDiscSide) {
        return {};
    }
    // Discs by colour and side.
    static PaintedImageCache<quint64> cache(2 * 1024 * 1024);
    // Colour above, side below: opaque red at side 64 gives 0xFFFF000000000040.
    const quint64 key = (quint64{color.rgba()} << 32) | static_cast<quint32>(side);
    return cache.get(key, [&] {
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(color);
            painter.drawEllipse(QRectF(0, 0, side, side));
        }
        return image;
    });
}

}  // namespace numbrix
