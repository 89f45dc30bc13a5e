// SPDX-License-Identifier: MIT
#pragma once

#include <QCache>
#include <QImage>
#include <QMutex>

#include <algorithm>

namespace numbrix {

// A painted image as it should be kept. A QImage holds on to the raster
// engine its first QPainter made, with the engine's scan-conversion buffers,
// until the image's pixels are freed: 5 to 8 KiB per image, two to three
// times the pixels of an icon. A copy has the pixels alone.
inline QImage withoutPaintEngine(const QImage& painted) {
    return painted.copy();
}

// Images painted on the CPU for the scene graph, kept by everything they
// depend on, so that items drawn alike (a keypad's discs, a grid of cards'
// shadows) share one image instead of each painting its own. Images are
// shared, not copied; the render threads of several windows may ask at once.
template <typename Key>
class PaintedImageCache {
public:
    explicit PaintedImageCache(qsizetype maxBytes) : images_(maxBytes) {}

    // The image for `key`, painted by `paint()` the first time it is asked
    // for and kept without its paint engine.
    template <typename Paint>
    QImage get(const Key& key, Paint paint) {
        {
            QMutexLocker lock(&mutex_);
            if (const QImage* cached = images_.object(key)) {
                return *cached;
            }
        }
        const QImage image = withoutPaintEngine(paint());
        QMutexLocker lock(&mutex_);
        images_.insert(key, new QImage(image), std::max<qsizetype>(1, image.sizeInBytes()));
        return image;
    }

private:
    QMutex mutex_;
    QCache<Key, QImage> images_;  // cost: bytes
};

}  // namespace numbrix
