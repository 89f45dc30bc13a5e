// SPDX-License-Identifier: MIT
#include "app/paint/soft_shadow.h"

#include <QDataStream>
#include <QPainter>
#include <QQuickWindow>
#include <QSGNinePatchNode>

#include <cmath>

#include "app/paint/box_blur.h"
#include "app/paint/painted_image_cache.h"

namespace numbrix {
namespace {

// The conversion the Material guidelines use from a blur radius to the
// Gaussian's standard deviation.
qreal sigmaOf(qreal blur) {
    return blur > 0 ? blur * 0.57735 + 0.5 : 0;
}

// Keeps a careless binding from asking for a gigantic image.
constexpr int kMaxSide = 4096;

}  // namespace

SoftShadow::SoftShadow(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

qreal SoftShadow::extent() const {
    return std::ceil(3 * sigmaOf(blur_)) + std::max(std::abs(offsetX_), std::abs(offsetY_));
}

void SoftShadow::setColor(const QColor& color) {
    if (color != color_) {
        color_ = color;
        invalidate();
    }
}

#define NUMBRIX_SHADOW_SETTER(name, member, minimum) \
    void SoftShadow::name(qreal value) {             \
        value = std::isfinite(value) ? value : 0;    \
        value = std::max<qreal>(value, minimum);     \
        if (value != member) {                       \
            member = value;                          \
            invalidate();                            \
        }                                            \
    }
NUMBRIX_SHADOW_SETTER(setRadius, radius_, 0)
NUMBRIX_SHADOW_SETTER(setBlur, blur_, 0)
NUMBRIX_SHADOW_SETTER(setOffsetX, offsetX_, -1000)
NUMBRIX_SHADOW_SETTER(setOffsetY, offsetY_, -1000)
#undef NUMBRIX_SHADOW_SETTER

void SoftShadow::invalidate() {
    patchDirty_ = true;
    emit shapeChanged();
    update();
}

void SoftShadow::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        update();  // updatePaintNode decides whether the patch still serves
    }
}

QImage SoftShadow::wholeShadow(QSizeF size, qreal scale) const {
    const QSize pixelSize(std::min(kMaxSide, static_cast<int>(std::ceil(size.width() * scale))),
                          std::min(kMaxSide, static_cast<int>(std::ceil(size.height() * scale))));
    QImage alpha(pixelSize, QImage::Format_Alpha8);
    alpha.fill(0);
    {
        QPainter painter(&alpha);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        const qreal inset = extent();
        QRectF shape = QRectF(QPointF(0, 0), size).adjusted(inset, inset, -inset, -inset);
        shape.translate(offsetX_, offsetY_);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawRoundedRect(shape, radius_, radius_);
    }
    gaussianBlurAlpha(alpha, sigmaOf(blur_) * scale);

    QImage tinted(pixelSize, QImage::Format_ARGB32_Premultiplied);
    tinted.fill(Qt::transparent);
    QPainter painter(&tinted);
    painter.drawImage(0, 0, alpha);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(tinted.rect(), color_);
    painter.end();
    tinted.setDevicePixelRatio(scale);
    return tinted;
}

SoftShadow::Patch SoftShadow::patchFor(QSizeF size, qreal scale) const {
    // The middle row and column must lie where neither a rounded corner nor
    // the blur around it reaches: past the shape's inset and offset, its
    // corner radius and the blur's reach (all within extent() twice).
    const qreal border = std::ceil(2 * extent() + radius_);
    const qreal side = 2 * border + 1;
    Patch patch;
    patch.borderX = size.width() >= side ? border : 0;
    patch.borderY = size.height() >= side ? border : 0;
    patch.size =
        QSizeF(patch.borderX > 0 ? side : size.width(), patch.borderY > 0 ? side : size.height());

    QByteArray key;
    QDataStream(&key, QIODevice::WriteOnly)
        << color_.rgba() << radius_ << blur_ << offsetX_ << offsetY_ << scale << patch.size;
    // Cards of one kind (a grid of menu tiles) share one blur.
    static PaintedImageCache<QByteArray> cache(4 * 1024 * 1024);
    patch.image = cache.get(key, [&] { return wholeShadow(patch.size, scale); });
    return patch;
}

QSGNode* SoftShadow::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGNinePatchNode*>(old);
    if (width() <= 0 || height() <= 0 || color_.alpha() == 0 || window() == nullptr) {
        delete node;
        patchDirty_ = true;
        return nullptr;
    }
    const qreal scale = window()->effectiveDevicePixelRatio();
    if (node == nullptr) {
        node = window()->createNinePatchNode();
        patchDirty_ = true;
    }
    // Along a stretched axis the patch serves every length it fits; along
    // the other only the length it was painted for.
    const auto fits = [](qreal border, qreal painted, qreal length) {
        return border > 0 ? length >= 2 * border + 1 : length == painted;
    };
    if (patchDirty_ || scale != patchScale_ ||
        !fits(patch_.borderX, patch_.size.width(), width()) ||
        !fits(patch_.borderY, patch_.size.height(), height())) {
        patch_ = patchFor(size(), scale);
        // The node owns its texture and frees the previous one.
        node->setTexture(window()->createTextureFromImage(patch_.image));
        patch_.image = QImage();
        node->setDevicePixelRatio(scale);
        node->setPadding(patch_.borderX * scale, patch_.borderY * scale, patch_.borderX * scale,
                         patch_.borderY * scale);
        patchScale_ = scale;
        patchDirty_ = false;
    }
    node->setBounds(QRectF(QPointF(0, 0), size()));
    node->update();
    return node;
}

}  // namespace numbrix
