// SPDX-License-Identifier: MIT
#include "app/keys/key_tool_tip.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include <algorithm>

#include "app/keys/keyboard_keys_source.h"

namespace numbrix {

namespace {

// Above everything the window shows, popups included.
constexpr qreal kTopLayer = 3e6;
// Space in pixels between key and tooltip, and between the tooltip and the window's side edges.
constexpr qreal kGap = 6;

}  // namespace

KeyToolTip::KeyToolTip() {
    timer_.setSingleShot(true);
    timer_.setInterval(kDelayMs);
    QObject::connect(&timer_, &QTimer::timeout, [this] { show(); });
}

KeyToolTip& KeyToolTip::instance() {
    static KeyToolTip tip;
    return tip;
}

void KeyToolTip::showLaterFor(QQuickItem* key) {
    KeyToolTip& tip = instance();
    tip.pending_ = key;
    // Starting a running timer restarts it, so moving to another key begins the full delay again.
    tip.timer_.start();
}

// Acts only on what belongs to `key`, so a late leave from the previous key does not cancel the
// wait of the next one.
void KeyToolTip::hideFor(const QQuickItem* key) {
    KeyToolTip& tip = instance();
    if (tip.pending_ == key) {
        tip.timer_.stop();
        tip.pending_ = nullptr;
    }
    if (tip.shownFor_ == key && tip.tip_ != nullptr) {
        tip.tip_->setVisible(false);
        tip.shownFor_ = nullptr;
    }
}

void KeyToolTip::hide() {
    KeyToolTip& tip = instance();
    hideFor(tip.pending_);
    hideFor(tip.shownFor_);
}

// Builds the item once and reuses it. The QPointer turns null if the item is destroyed, and the
// next call then builds another; a failed build is likewise tried again.
QQuickItem* KeyToolTip::tipFor(QQuickItem* key) {
    if (tip_ != nullptr) {
        return tip_;
    }
    QQmlEngine* engine = qmlEngine(key);
    if (engine == nullptr) {
        return nullptr;
    }
    QQmlComponent component(engine,
                            QUrl(QStringLiteral("qrc:/qt/qml/Numbrix/keys/KeyToolTip.qml")));
    tip_ = qobject_cast<QQuickItem*>(component.create(qmlContext(key)));
    if (tip_ == nullptr) {
        qWarning("cannot build the key tooltip: %s", qPrintable(component.errorString()));
        return nullptr;
    }
    // The engine owns it, and frees it with the screens.
    QQmlEngine::setObjectOwnership(tip_, QQmlEngine::JavaScriptOwnership);
    // Having a parent also keeps the garbage collector from taking the script-owned item.
    tip_->setParent(engine);
    return tip_;
}

void KeyToolTip::show() {
    QQuickItem* key = pending_;
    pending_ = nullptr;
    QQuickWindow* window = key == nullptr ? nullptr : key->window();
    // The key may have been destroyed, which nulls the QPointer, or hidden during the delay.
    if (window == nullptr || !key->isVisible()) {
        return;
    }
    const QString text = keyboardHintFor(key, key->property("label").toString());
    if (text.isEmpty()) {
        return;
    }
    QQuickItem* tip = tipFor(key);
    if (tip == nullptr) {
        return;
    }
    QQuickItem* layer = window->contentItem();
    tip->setParentItem(layer);
    tip->setZ(kTopLayer);
    // Set before the implicit sizes are read, so that sizes following the text are current.
    tip->setProperty("text", text);
    const QRectF box = key->mapRectToItem(layer, QRectF(0, 0, key->width(), key->height()));
    const qreal width = tip->implicitWidth();
    const qreal height = tip->implicitHeight();
    // Centred on the key, then kept inside the layer. The inner max keeps the bounds in the order
    // std::clamp requires: a tip 120 wide in a layer of 100 gives -26, raised to 6.
    const qreal x = std::clamp(box.center().x() - width / 2, kGap,
                               std::max(kGap, layer->width() - width - kGap));
    const qreal above = box.top() - height - kGap;
    // With the key's top at 20 and a tip 24 high, `above` is -10, so the tip goes below.
    tip->setPosition({x, above >= 0 ? above : box.bottom() + kGap});
    tip->setSize({width, height});
    tip->setVisible(true);
    shownFor_ = key;
}

}  // namespace numbrix
