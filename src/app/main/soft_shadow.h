// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>

namespace numbrix {

// A blurred shadow of a rounded rectangle, painted on the CPU so it shows on
// the software scene graph too (Material's elevation needs shaders). Fill the
// card with it and set negative margins of `extent`: the shape is this item
// inset by `extent`, moved by the offsets, then blurred.
class SoftShadow : public QQuickPaintedItem {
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

    void paint(QPainter* painter) override;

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

private:
    void invalidate();
    QImage renderShadow(QSize pixelSize, qreal scale) const;

    QColor color_ = QColor(0, 0, 0, 23);
    qreal radius_ = 0;
    qreal blur_ = 24;
    qreal offsetX_ = 0;
    qreal offsetY_ = 0;
    QImage cache_;
};

}  // namespace numbrix
