// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>

#include "app/view/calculator/calculator_kind.h"

class QJSEngine;
class QQmlEngine;

namespace numbrix {

// Holds the two calculator screens: each is built the first time it is asked
// for and then lent to whichever tab slot shows the calculator, so changing
// tabs, calculators or layouts never rebuilds one. At start the frame loader
// asks for the standard screen as soon as its files are compiled, while the
// shell's are still compiling. A screen not lent is hidden and has no visual
// parent; the slot that borrows one anchors it and clears the anchors before
// giving it back.
class CalculatorScreens : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QQuickItem* standard READ standard NOTIFY screenBuilt)
    Q_PROPERTY(QQuickItem* scientific READ scientific NOTIFY screenBuilt)

public:
    explicit CalculatorScreens(QQmlEngine& engine, QObject* parent = nullptr);
    static CalculatorScreens* create(QQmlEngine* engine, QJSEngine* scriptEngine);
    // The engine's instance; null before the module's types are registered
    // (the first compile that imports it registers them).
    static CalculatorScreens* of(QQmlEngine& engine);
    // The file of the screen of `kind`.
    static QUrl screenUrl(CalculatorKind kind);

    QQuickItem* standard() const { return standard_; }
    QQuickItem* scientific() const { return scientific_; }

    // The screen of `kind`, built on first request; null when its file
    // cannot be built.
    QQuickItem* screen(CalculatorKind kind);
    // The same by the kind's name ("scientific"; any other text is the
    // standard one), for QML.
    Q_INVOKABLE QQuickItem* screen(const QString& kind);
    // Takes `screen` back, hidden, from `slot` when the slot goes away or
    // shows the other kind; a screen lent to another slot stays there.
    Q_INVOKABLE void release(QQuickItem* screen, QQuickItem* slot);

signals:
    void screenBuilt();

private:
    QQuickItem* build(CalculatorKind kind);

    QQmlEngine& engine_;
    QPointer<QQuickItem> standard_;
    QPointer<QQuickItem> scientific_;
};

}  // namespace numbrix
