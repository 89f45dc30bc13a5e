// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariant>

#include <vector>

class QJSEngine;
class QQmlComponent;
class QQmlEngine;
class QQuickItem;

namespace numbrix {

// The tools of the menu, in menu order, their controllers and their screens.
// The first menu built has it register the eleven controllers (registering
// them is what reads the converters' remembered units), which live for the
// rest of the run; the screens' components are then loaded in the
// background. open(index) builds the tool's page afresh over its controller,
// so a tool reopened shows what it had. Kept in C++ so that it is not
// compiled with every file that imports the module.
class MenuScreens : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Each tool as {title, icon, controller, page, name[, pickerShare]}:
    // page is the screen's file below view/menu/, name the page's name for
    // the page tracker; linear converters share one screen and differ by
    // title, controller and picker height (pickerShare).
    Q_PROPERTY(QVariantList tools READ tools CONSTANT FINAL)
    // The menu's tiles: {title, icon address}.
    Q_PROPERTY(QVariantList entries READ entries CONSTANT FINAL)
    Q_PROPERTY(bool prepared READ prepared NOTIFY preparedChanged FINAL)

public:
    explicit MenuScreens(QQmlEngine& engine, QObject* parent = nullptr);
    static MenuScreens* create(QQmlEngine* engine, QJSEngine* scriptEngine);
    // The engine's instance; null before the module's types are registered.
    static MenuScreens* of(QQmlEngine& engine);

    static const QVariantList& tools();
    static const QVariantList& entries();
    bool prepared() const { return !controllers_.isEmpty(); }

    // Registers the tools' controllers, in tool order, under the page
    // current now (the shell's, as the menu is built); a second call
    // changes nothing.
    Q_INVOKABLE void prepare();
    // The same with controllers obtained elsewhere, in tool order.
    void prepare(const QVariantList& toolControllers);
    // Loads the screens' components in the background, one per turn of the
    // event loop (call once the menu is on screen); a tap that comes first
    // loads its own at once.
    Q_INVOKABLE void loadComponents();
    // Tool `index`'s compiled screen, loaded now if it is not yet; null (and
    // a warning) when its file cannot be built or there is no such tool.
    Q_INVOKABLE QQmlComponent* component(int index);
    // The properties a page of tool `index` is built with.
    Q_INVOKABLE QVariantMap pageProperties(int index) const;
    // Opens tool `index` as a fresh page over the shell (AppNavigation):
    // built now, destroyed when it closes; its controller lives on. Null when
    // there is no such tool, its screen cannot be built or the menu has not
    // prepared its controllers.
    Q_INVOKABLE QVariant open(int index);

signals:
    void preparedChanged();

private:
    void loadNext();

    QQmlEngine& engine_;
    QVariantList controllers_;
    std::vector<QPointer<QQmlComponent>> components_;
    QTimer background_;
    int nextToLoad_ = 0;
};

}  // namespace numbrix
