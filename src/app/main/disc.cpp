// SPDX-License-Identifier: MIT
#include "app/main/disc.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

#include <cmath>

#include "app/main/painted_image_cache.h"

namespace numbrix {
namespace {

// Keeps a careless binding from asking for a gigantic image.
constexpr int kMaxSide = 2048;

}  // namespace

Disc::Disc(QQuickItem* parent) : QQuickItem(parent) {
    // Without this flag the scene graph never calls updatePaintNode.
    setFlag(ItemHasContents);
}

void Disc::setColor(const QColor& color) {
    if (color != color_) {
        color_ = color;
        emit colorChanged();
        update();
    }
}

QImage Disc::imageFor(const QColor& color, int side) {
    if (side <= 0 || side > kMaxSide) {
        return {};
    }
    // Discs by colour and side.
    static PaintedImageCache<quint64> cache(2 * 1024 * 1024);
    // Colour in the high 32 bits, side in the low 32, so different pairs cannot share a key:
    // opaque red at side 48 gives 0xFFFF000000000030.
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

void Disc::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A move alone needs no new node content, since the item's transform carries it along.
    if (newGeometry.size() != oldGeometry.size()) {
        update();
    }
}

QSGNode* Disc::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGImageNode*>(old);
    const qreal diameter = std::min(width(), height());
    if (diameter <= 0 || color_.alpha() == 0 || window() == nullptr) {
        // A deleted node must not be returned; null says the item draws nothing, and a later call
        // starts with a new node.
        delete node;
        return nullptr;
    }
    const qreal scale = window()->effectiveDevicePixelRatio();
    // Rounded up to whole device pixels: a diameter of 45 at scale 1.25 is 56.25, so the side is
    // 57. The cap keeps it within what imageFor accepts.
    const int side = static_cast<int>(std::ceil(std::min<qreal>(diameter * scale, kMaxSide)));
    if (node == nullptr) {
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        // A new node has no texture; a computed side is at least 1, so zero forces the upload
        // below.
        paintedSide_ = 0;
    }
    if (side != paintedSide_ || color_.rgba() != paintedColor_) {
        // The node owns its texture and frees the previous one.
        node->setTexture(window()->createTextureFromImage(imageFor(color_, side)));
        paintedSide_ = side;
        paintedColor_ = color_.rgba();
    }
    // Drawn at the image's own size, centred: a scaled image would be
    // resampled at every frame.
    const qreal drawn = side / scale;
    // Rounding up can make the disc overhang the item slightly: 57 / 1.25 is 45.6, so in a width
    // of 45 it starts at -0.3.
    node->setRect(QRectF((width() - drawn) / 2, (height() - drawn) / 2, drawn, drawn));
    node->setFiltering(QSGTexture::Linear);
    return node;
}

}  // namespace numbrix
