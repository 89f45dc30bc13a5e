// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>

class QJSEngine;
class QQmlEngine;
class QQuickItem;

namespace numbrix {

class PageTracker;

// Opens and closes the pages above the shell, for any screen (QML:
// AppNavigation.push(component, "MassConverterScreen", properties)) and for
// C++ (MenuScreens::open). It tells the page tracker first, so a page's
// controllers belong to it, then has the frame's page stack push or pop:
// the stack (AppPageStack.qml) answers pushRequested and popRequested and
// hands the page back. Kept in C++ so that it is not compiled with every
// file that imports the module.
class AppNavigation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The page stack (AppPageStack), null until it is built; untyped, as
    // the screens read the stack's own properties (depth).
    Q_PROPERTY(QJSValue stack READ stack WRITE setStack NOTIFY stackChanged)

public:
    // QML makes the engine's instance with create(), over the engine's tracker.
    explicit AppNavigation(PageTracker* tracker, QObject* parent = nullptr);
    static AppNavigation* create(QQmlEngine* engine, QJSEngine* scriptEngine);
    // The engine's instance; null before the module's types are registered.
    static AppNavigation* of(QQmlEngine& engine);

    QJSValue stack() const { return stack_; }
    void setStack(const QJSValue& stack);

    // Opens `page` (a component or a file's address) named `name` for the
    // page tracker, built with `properties`; the page, or null without a
    // frame. A stack not built yet is built first (stackWanted).
    Q_INVOKABLE QVariant push(const QVariant& page, const QString& name,
                              const QVariantMap& properties = {});
    // Closes the top page; the shell stays.
    Q_INVOKABLE void pop();

    // The page stack's answers: the page it pushed, the page it popped.
    Q_INVOKABLE void pagePushed(QQuickItem* page);
    Q_INVOKABLE void pagePopped(QQuickItem* page);

signals:
    void stackChanged();
    // A page was asked for before the frame's stack was ready (a tap in the
    // first moments after start-up): the frame builds it before this returns.
    void stackWanted();
    // For the page stack: push `page` with `properties` and answer with
    // pagePushed; pop the top page, if it is not the shell, and answer with
    // pagePopped.
    void pushRequested(const QVariant& page, const QVariantMap& properties);
    void popRequested();

private:
    QPointer<PageTracker> tracker_;
    QJSValue stack_{QJSValue::NullValue};
    QPointer<QQuickItem> pushed_;
};

}  // namespace numbrix
