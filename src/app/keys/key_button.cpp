// SPDX-License-Identifier: MIT
#include "app/keys/key_button.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QSGImageNode>

#include <algorithm>
#include <cmath>

#include "app/keys/key_button_accessible.h"
#include "app/keys/key_tool_tip.h"
#include "app/paint/disc.h"

namespace numbrix {

KeyButton::KeyButton(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::LeftButton);
    // Tab reaches every key; a tap does not take the focus from the screen's
    // focus node, so typing goes on reaching the calculator.
    setActiveFocusOnTab(true);
    // Hovering shows the key's keyboard key.
    setAcceptHoverEvents(true);
    installKeyButtonAccessible();
}

void KeyButton::setCircleColor(const QColor& color) {
    if (color != circleColor_) {
        circleColor_ = color;
        emit circleColorChanged();
        update();
    }
}

void KeyButton::setCornerRadius(qreal radius) {
    if (radius != cornerRadius_) {
        cornerRadius_ = radius;
        emit groundChanged();
        emit circleColorChanged();  // the disc's colour follows round()
        update();
    }
}

void KeyButton::setInset(qreal inset) {
    if (inset != inset_) {
        inset_ = inset;
        emit groundChanged();
        update();
    }
}

qreal KeyButton::diameter() const {
    return std::max<qreal>(0, std::min(width(), height()) - 2 * inset_);
}

qreal KeyButton::groundWidth() const {
    return round() ? diameter() : std::max<qreal>(0, width() - 2 * inset_);
}

qreal KeyButton::groundHeight() const {
    return round() ? diameter() : std::max<qreal>(0, height() - 2 * inset_);
}

qreal KeyButton::groundRadius() const {
    if (round()) {
        return diameter() / 2;
    }
    return std::min({cornerRadius_, groundWidth() / 2, groundHeight() / 2});
}

void KeyButton::setPressed(bool pressed) {
    if (pressed != pressed_) {
        pressed_ = pressed;
        emit pressedChanged();
    }
}

// Pressed is "held and inside": sliding off the key releases it visually
// and a release outside does not click, as with a push button.
void KeyButton::mousePressEvent(QMouseEvent* event) {
    event->accept();
    KeyToolTip::hideFor(this);
    setPressed(true);
}

void KeyButton::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    setPressed(contains(event->position()));
}

void KeyButton::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    const bool inside = contains(event->position());
    setPressed(false);
    if (inside) {
        emit clicked();
    }
}

// The second press of a double click has already pressed the key; its
// release clicks it again, so quick taps each count.
void KeyButton::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

void KeyButton::hoverEnterEvent(QHoverEvent* event) {
    event->accept();
    KeyToolTip::showLaterFor(this);
}

void KeyButton::hoverLeaveEvent(QHoverEvent* event) {
    event->accept();
    KeyToolTip::hideFor(this);
}

// A parent that takes the press over (a flicked page) cancels the click.
void KeyButton::mouseUngrabEvent() {
    setPressed(false);
}

void KeyButton::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
#if QT_CONFIG(accessibility)
    if (change == ItemEnabledHasChanged && QAccessible::isActive()) {
        // A screen reader hears the key become usable or not.
        QAccessible::State changed;
        changed.disabled = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
#endif
    if ((change == ItemVisibleHasChanged && !value.boolValue) ||
        (change == ItemEnabledHasChanged && !value.boolValue)) {
        setPressed(false);
        KeyToolTip::hideFor(this);
    } else if (change == ItemDevicePixelRatioHasChanged) {
        update();
    }
}

void KeyButton::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        emit groundChanged();
        update();
    }
}

QSGNode* KeyButton::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGImageNode*>(old);
    const qreal shown = diameter();
    // Written so that a NaN size paints nothing.
    if (!round() || !(shown > 0) || circleColor_.alpha() == 0 || window() == nullptr) {
        delete node;
        return nullptr;
    }
    const qreal scale = window()->effectiveDevicePixelRatio();
    const int side = static_cast<int>(std::ceil(std::min<qreal>(shown * scale, kMaxDiscSide)));
    if (node == nullptr) {
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        paintedSide_ = 0;
    }
    if (side != paintedSide_ || circleColor_.rgba() != paintedColor_) {
        // The node owns its texture and frees the previous one.
        node->setTexture(window()->createTextureFromImage(discImage(circleColor_, side)));
        paintedSide_ = side;
        paintedColor_ = circleColor_.rgba();
    }
    // Drawn at the image's own size, centred: a scaled image would be
    // resampled at every frame.
    const qreal drawn = side / scale;
    node->setRect(QRectF((width() - drawn) / 2, (height() - drawn) / 2, drawn, drawn));
    return node;
}

}  // namespace numbrix
