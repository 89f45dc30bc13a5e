// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QQuickItem>

namespace numbrix {

// The part of a calculator key that every key has, in one item: it takes
// the left button (pressed while held inside, clicked when released inside)
// and paints the round ground. A keypad shows twenty or more keys in the
// first frame; as Qt Quick items and bindings this part alone cost four
// items and a dozen bindings per key. The label, icon, ripple and the box
// of a square key stay in CalculatorKey.qml. Tab stops at every key (a tap
// leaves the focus where it was), and hovering a key shows its keyboard key
// (KeyToolTip).
class KeyButton : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor circleColor READ circleColor WRITE setCircleColor NOTIFY circleColorChanged)
    // Negative: a circle of the cell's shorter side; otherwise the ground is
    // a box filling the cell (less the inset) with corners of this radius.
    Q_PROPERTY(qreal cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY groundChanged)
    // Space between the cell's edge and the ground.
    Q_PROPERTY(qreal inset READ inset WRITE setInset NOTIFY groundChanged)
    Q_PROPERTY(bool round READ round NOTIFY groundChanged)
    Q_PROPERTY(qreal diameter READ diameter NOTIFY groundChanged)
    Q_PROPERTY(qreal groundWidth READ groundWidth NOTIFY groundChanged)
    Q_PROPERTY(qreal groundHeight READ groundHeight NOTIFY groundChanged)
    Q_PROPERTY(qreal groundRadius READ groundRadius NOTIFY groundChanged)
    // The colour of the disc the key paints: transparent for a box key,
    // whose ground is drawn by its box.
    Q_PROPERTY(QColor discColor READ discColor NOTIFY circleColorChanged)
    Q_PROPERTY(bool pressed READ pressed NOTIFY pressedChanged)

public:
    explicit KeyButton(QQuickItem* parent = nullptr);

    QColor circleColor() const { return circleColor_; }
    void setCircleColor(const QColor& color);
    qreal cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(qreal radius);
    qreal inset() const { return inset_; }
    void setInset(qreal inset);

    bool round() const { return cornerRadius_ < 0; }
    qreal diameter() const;
    qreal groundWidth() const;
    qreal groundHeight() const;
    qreal groundRadius() const;
    QColor discColor() const { return round() ? circleColor_ : QColor(Qt::transparent); }
    bool pressed() const { return pressed_; }

signals:
    void clicked();
    void circleColorChanged();
    void groundChanged();
    void pressedChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    void setPressed(bool pressed);

    QColor circleColor_ = Qt::transparent;
    qreal cornerRadius_ = -1;
    qreal inset_ = 0;
    bool pressed_ = false;
    // What the node's texture was made for: colour (RGBA) and side in pixels.
    QRgb paintedColor_ = 0;
    int paintedSide_ = 0;
};

}  // namespace numbrix
