// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

class QJSEngine;
class QQmlEngine;

namespace numbrix {

// Shows an answer of the desktop's search in the window, the way the user
// would get there by hand: a calculation as the current expression of the
// standard calculator on the Calculator tab (with its live preview), a
// conversion on its converter's page with the query's units and value (a
// menu tool's page over the Menu tab, the currency converter's over the
// Currency tab). Whatever covered the shell goes first: open popups close and
// open pages close, but a page of the same converter is kept and shows the
// new conversion. The converters remember the units, as when they are
// picked on screen: choosing "5 km in mi" is choosing those units.
//
// The query comes from another program or the command line and is read
// again here (answers::requestFor), then answered on fresh controllers
// (answers::answerFor) before anything on screen changes. Kept in C++, as a
// singleton of the engine, so that the program and the tests reach it.
class AnswerOpener : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit AnswerOpener(QQmlEngine& engine, QObject* parent = nullptr);
    static AnswerOpener* create(QQmlEngine* engine, QJSEngine* scriptEngine);
    // The engine's instance; null before the module's types are registered.
    static AnswerOpener* of(QQmlEngine& engine);

    // Shows the answer to `query`. False, and nothing changed, for a query
    // that has no answer, and before the frame is built.
    Q_INVOKABLE bool open(const QString& query);

private:
    QQmlEngine& engine_;
};

}  // namespace numbrix
