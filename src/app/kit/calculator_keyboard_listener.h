// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QQuickItem>

#include "app/keys/keyboard_keys_source.h"
#include "app/kit/listener_key_rules.h"

namespace numbrix {

// Wraps a number screen's body and turns physical key presses into the
// screen's actions (see listenerKeyFor for the rules). The item is the
// screen's focus node: it takes the keyboard focus when shown and when a tap
// lands on a part of it that no control inside takes. Only key-down events
// are handled; repeats of a held key and releases pass on.
//
// The enter and letter actions are optional: a screen that has them sets
// handlesEnter or handlesLetters; otherwise Enter and letters pass on.
//
// Its rows (listenerRows) are what the keys sheet lists for the screen and
// what a key's tooltip of the screen's keypad names.
class CalculatorKeyboardListener : public QQuickItem, public KeyboardKeysSource {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(numbrix::KeyboardKeysSource)
    Q_PROPERTY(bool handlesEnter READ handlesEnter WRITE setHandlesEnter NOTIFY optionsChanged)
    Q_PROPERTY(
        bool handlesLetters READ handlesLetters WRITE setHandlesLetters NOTIFY optionsChanged)
    // The label of the screen's key that Enter stands for ("GO").
    Q_PROPERTY(QString enterLabel READ enterLabel WRITE setEnterLabel NOTIFY optionsChanged)

public:
    explicit CalculatorKeyboardListener(QQuickItem* parent = nullptr);

    ListenerOptions options() const { return options_; }
    bool handlesEnter() const { return options_.enterAction; }
    bool handlesLetters() const { return options_.letterAction; }
    void setHandlesEnter(bool handles);
    void setHandlesLetters(bool handles);
    QString enterLabel() const { return enterLabel_; }
    void setEnterLabel(const QString& label);

    QList<KeyboardRow> keyboardRows() const override;

signals:
    void digitPressed(const QString& digit);
    void decimalPressed();
    void backspacePressed();
    void clearPressed();
    void enterPressed();
    void letterPressed(const QString& letter);
    void optionsChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void takeFocusWhenShown();
    void run(const ListenerKey& key);

    ListenerOptions options_;
    QString enterLabel_;
};

}  // namespace numbrix
