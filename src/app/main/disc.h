// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QImage>
#include <QQuickItem>

namespace numbrix {

// A filled circle in `color`, as wide as the item's shorter side and centred
// in it. On the software scene graph a round Rectangle paints and keeps an
// image of its own, so a keypad of round keys would hold one per key; discs
// of one colour and size share one painted image instead.
class Disc : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit Disc(QQuickItem* parent = nullptr);

    QColor color() const { return color_; }
    void setColor(const QColor& color);

    // The disc of `side` device pixels in `color`, shared by every disc that
    // asks for the same; a null image for a side out of range.
    static QImage imageFor(const QColor& color, int side);

signals:
    void colorChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    QColor color_ = Qt::transparent;
    // What the node's texture was made for: colour (RGBA) and side in pixels.
    QRgb paintedColor_ = 0;
    int paintedSide_ = 0;
};

}  // namespace numbrix
