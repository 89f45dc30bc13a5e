// SPDX-License-Identifier: MIT
#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

namespace numbrix::search {

class IdleExit;
class ProgramOpener;

// A match as KRunner takes it: (sssida{sv}).
struct RemoteMatch {
    QString id;
    QString text;
    QString iconName;
    int type = 0;
    double relevance = 0.0;
    QVariantMap properties;
};

// An action KRunner offers on a match: (sss).
struct RemoteAction {
    QString id;
    QString text;
    QString iconName;
};

// KRunner's match types, the order it sorts by.
inline constexpr int kExactMatch = 100;

QDBusArgument& operator<<(QDBusArgument& out, const RemoteMatch& match);
const QDBusArgument& operator>>(const QDBusArgument& in, RemoteMatch& match);
QDBusArgument& operator<<(QDBusArgument& out, const RemoteAction& action);
const QDBusArgument& operator>>(const QDBusArgument& in, RemoteAction& action);

// KRunner's D-Bus runner interface. A query has at most one match, whose id
// is the normalized query (answer_lookup.h); running it opens the answer in
// the program. No actions besides that.
class KRunnerRunner : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.krunner1")

public:
    KRunnerRunner(QObject* object, ProgramOpener& opener, IdleExit& idle);

    // Makes the two structures known to Qt's D-Bus type system.
    static void registerTypes();

public slots:
    QList<numbrix::search::RemoteMatch> Match(const QString& query);
    QList<numbrix::search::RemoteAction> Actions();
    // `actionId` is empty for a match's default action, the only one there is.
    void Run(const QString& matchId, const QString& actionId);
    // The end of a match session: nothing is kept between queries.
    void Teardown();

private:
    ProgramOpener& opener_;
    IdleExit& idle_;
};

}  // namespace numbrix::search

Q_DECLARE_METATYPE(numbrix::search::RemoteMatch)
Q_DECLARE_METATYPE(numbrix::search::RemoteAction)
