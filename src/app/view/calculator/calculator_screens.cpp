// SPDX-License-Identifier: MIT
#include "app/view/calculator/calculator_screens.h"

#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

namespace numbrix {

// Builds the calculator screens on demand and keeps them for reuse. A request goes through
// screen(), which looks at the pointer held for that kind, calls build() if it is null and signals
// a new screen so that the QML properties are read again. Release only hides and detaches an item;
// it stays owned by this object.
Q_LOGGING_CATEGORY(lcCalculatorScreens, "numbrix.calculator.screens", QtInfoMsg)

CalculatorScreens::CalculatorScreens(QQmlEngine& engine, QObject* parent)
    : QObject(parent), engine_(engine) {}

CalculatorScreens* CalculatorScreens::create(QQmlEngine* engine, QJSEngine*) {
    // No parent is given because the QML engine takes ownership of the singleton that create
    // returns.
    return new CalculatorScreens(*engine);
}

CalculatorScreens* CalculatorScreens::of(QQmlEngine& engine) {
    const int typeId = qmlTypeId("Numbrix", 1, 0, "CalculatorScreens");
    // Asking the engine for the instance also creates it if it does not exist yet.
    return typeId < 0 ? nullptr : engine.singletonInstance<CalculatorScreens*>(typeId);
}

QUrl CalculatorScreens::screenUrl(CalculatorKind kind) {
    return QUrl(kind == CalculatorKind::scientific
                    ? QStringLiteral("qrc:/qt/qml/Numbrix/view/calculator/ScientificCalculator.qml")
                    : QStringLiteral("qrc:/qt/qml/Numbrix/view/calculator/CalculatorView.qml"));
}

QQuickItem* CalculatorScreens::screen(const QString& kind) {
    return screen(calculatorKindNamed(kind).value_or(CalculatorKind::standard));
}

QQuickItem* CalculatorScreens::screen(CalculatorKind kind) {
    // A reference, so that the assignment below fills the member and not a copy.
    QPointer<QQuickItem>& held = kind == CalculatorKind::scientific ? scientific_ : standard_;
    // A failed build leaves the pointer null and sends no signal, so the next request tries again.
    if (held == nullptr) {
        held = build(kind);
        if (held != nullptr) {
            emit screenBuilt();
        }
    }
    return held;
}

void CalculatorScreens::release(QQuickItem* screen, QQuickItem* slot) {
    // If slot B has already taken the screen when slot A releases it, the parent is B and nothing
    // is hidden.
    if (screen == nullptr || screen->parentItem() != slot) {
        return;
    }
    screen->setVisible(false);
    screen->setParentItem(nullptr);
}

QQuickItem* CalculatorScreens::build(CalculatorKind kind) {
    const QUrl url = screenUrl(kind);
    // Compiled already when the frame loader asked for it; otherwise compiled
    // here, as the first switch to the scientific calculator does.
    QQmlComponent component(&engine_, url);
    // Setting visible as an initial property keeps the item hidden from its creation, before it
    // has a parent. A component that is not ready gives a null object, which takes the failure
    // path below.
    QObject* object = component.isReady()
                          ? component.createWithInitialProperties(
                                {{QStringLiteral("visible"), false}}, engine_.rootContext())
                          : nullptr;
    auto* item = qobject_cast<QQuickItem*>(object);
    if (item == nullptr) {
        // This frees a root object that is not a QQuickItem; for a null object, delete does
        // nothing.
        delete object;
        qCWarning(lcCalculatorScreens).noquote()
            << "cannot build" << url.toString() << component.errorString();
        return nullptr;
    }
    // Kept for the rest of the run, whatever scripts hold a reference to it.
    item->setParent(this);
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    return item;
}

}  // namespace numbrix
