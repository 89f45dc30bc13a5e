// SPDX-License-Identifier: MIT
#include "main/soft_shadow.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>

#include <cmath>

#include "main/box_blur.h"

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

SoftShadow::SoftShadow(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

qreal SoftShadow::extent() const {
    // A Gaussian has almost faded out at three standard deviations, and the larger offset is added
    // on all sides, whichever way the shadow moves. Blur 24 gives sigma 14.36, three of which
    // round up to 44; an offset of 8 makes it 52.
    return std::ceil(3 * sigmaOf(blur_)) + std::max(std::abs(offsetX_), std::abs(offsetY_));
}

void SoftShadow::setColor(const QColor& color) {
    if (color != color_) {
        color_ = color;
        invalidate();
    }
}

// NaN and infinity become 0 first: NaN never equals itself, so storing it would invalidate on each
// later assignment.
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
    // paint() compares only sizes, so a new colour or radius would go unseen if the old image
    // stayed.
    cache_ = QImage();
    emit shapeChanged();
    update();
}

void SoftShadow::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // A mere move keeps the image. Any change of size drops it, even one that rounds to the same
    // pixels (100.2 and 100.4 both give 101).
    if (newGeometry.size() != oldGeometry.size()) {
        cache_ = QImage();
        update();
    }
}

QImage SoftShadow::renderShadow(QSize pixelSize, qreal scale) const {
    QImage alpha(pixelSize, QImage::Format_Alpha8);
    alpha.fill(0);
    {
        // The scope ends the painter before the blur works on the same pixels.
        QPainter painter(&alpha);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        const qreal inset = extent();
        QRectF shape = QRectF(0, 0, width(), height()).adjusted(inset, inset, -inset, -inset);
        shape.translate(offsetX_, offsetY_);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawRoundedRect(shape, radius_, radius_);
    }
    // The blur counts in device pixels: at scale 2, sigma 14.36 becomes 28.71.
    gaussianBlurAlpha(alpha, sigmaOf(blur_) * scale);

    QImage tinted(pixelSize, QImage::Format_ARGB32_Premultiplied);
    tinted.fill(Qt::transparent);
    QPainter painter(&tinted);
    painter.drawImage(0, 0, alpha);
    // SourceIn keeps the blurred coverage and multiplies it by the colour's own alpha.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(tinted.rect(), color_);
    painter.end();
    // Set only after painting, so that the fill above worked in plain pixels; paint() then draws
    // the image at the item's size.
    tinted.setDevicePixelRatio(scale);
    return tinted;
}

void SoftShadow::paint(QPainter* painter) {
    const qreal scale = window() != nullptr ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSize pixelSize(std::min(kMaxSide, static_cast<int>(std::ceil(width() * scale))),
                          std::min(kMaxSide, static_cast<int>(std::ceil(height() * scale))));
    if (pixelSize.isEmpty() || color_.alpha() == 0) {
        return;
    }
    // A dropped cache has size 0x0, which never equals the non-empty size here.
    if (cache_.size() != pixelSize) {
        cache_ = renderShadow(pixelSize, scale);
    }
    painter->drawImage(QPointF(0, 0), cache_);
}

}  // namespace numbrix
