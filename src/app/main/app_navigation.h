// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QJSValue>
#include <QVariant>

namespace numbrix {

// Lets any screen open a page above the shell: AppNavigation.push(component,
// "MassConverterScreen"). The frame's page stack installs itself here. Kept
// in C++ so that it is not compiled with every file that imports the module.
class AppNavigation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The page stack (AppPageStack), null until it is built; untyped, as
    // the screens read the stack's own properties (depth).
    Q_PROPERTY(QJSValue stack READ stack WRITE setStack NOTIFY stackChanged)

public:
    using QObject::QObject;

    QJSValue stack() const { return stack_; }
    void setStack(const QJSValue& stack);

    // Opens `page` (a component or a file's address) named `name` for the
    // page tracker, built with `properties`; the page, or null without a
    // frame. A stack not built yet is built first (stackWanted).
    Q_INVOKABLE QVariant push(const QVariant& page, const QString& name,
                              const QVariant& properties = {});
    // Closes the top page; the shell stays.
    Q_INVOKABLE void pop();

signals:
    void stackChanged();
    // A page was asked for before the frame's stack was ready (a tap in the
    // first moments after start-up): the frame builds it before this returns.
    void stackWanted();

private:
    QJSValue stack_{QJSValue::NullValue};
};

}  // namespace numbrix
