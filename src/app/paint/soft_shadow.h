// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QImage>
#include <QQuickItem>

namespace numbrix {

// A blurred shadow of a rounded rectangle, painted on the CPU so it shows on
// the software scene graph too (Material's elevation needs shaders). Fill the
// card with it and set negative margins of `extent`: the shape is this item
// inset by `extent`, moved by the offsets, then blurred.
//
// Along a straight edge the blur is the same everywhere, so only a small
// shadow is painted and drawn as a nine-patch: its corners as they are, its
// middle row and column stretched. A window-high rail costs a few kilobytes
// instead of an image (and a texture) of its full size.
class SoftShadow : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY shapeChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY shapeChanged)
    Q_PROPERTY(qreal blur READ blur WRITE setBlur NOTIFY shapeChanged)
    Q_PROPERTY(qreal offsetX READ offsetX WRITE setOffsetX NOTIFY shapeChanged)
    Q_PROPERTY(qreal offsetY READ offsetY WRITE setOffsetY NOTIFY shapeChanged)
    // How far the shadow may reach beyond the card: the margin to give it.
    Q_PROPERTY(qreal extent READ extent NOTIFY shapeChanged)

public:
    explicit SoftShadow(QQuickItem* parent = nullptr);

    // What is drawn for a shadow of `size` (logical pixels) at `scale`
    // device pixels per logical pixel: a nine-patch source whose left and
    // right borders are `borderX` and whose top and bottom borders are
    // `borderY` logical pixels. A border of 0 means the shadow is too small
    // to stretch along that axis and the image has its full length there.
    struct Patch {
        QImage image;
        qreal borderX = 0;
        qreal borderY = 0;
        QSizeF size;  // the image's size in logical pixels
    };
    Patch patchFor(QSizeF size, qreal scale) const;
    // The whole shadow of an item of `size`, in device pixels.
    QImage wholeShadow(QSizeF size, qreal scale) const;

    QColor color() const { return color_; }
    qreal radius() const { return radius_; }
    qreal blur() const { return blur_; }
    qreal offsetX() const { return offsetX_; }
    qreal offsetY() const { return offsetY_; }
    qreal extent() const;

    void setColor(const QColor& color);
    void setRadius(qreal radius);
    void setBlur(qreal blur);
    void setOffsetX(qreal offset);
    void setOffsetY(qreal offset);

signals:
    void shapeChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    void invalidate();

    QColor color_ = QColor(0, 0, 0, 23);
    qreal radius_ = 0;
    qreal blur_ = 24;
    qreal offsetX_ = 0;
    qreal offsetY_ = 0;
    // Set when the nine-patch source must be painted again.
    bool patchDirty_ = true;
    Patch patch_;  // image dropped once it is a texture
    qreal patchScale_ = 0;
};

}  // namespace numbrix
