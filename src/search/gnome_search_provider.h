// SPDX-License-Identifier: MIT
#pragma once

#include <QDBusAbstractAdaptor>
#include <QList>
#include <QStringList>
#include <QVariantMap>

namespace numbrix::search {

class IdleExit;
class ProgramOpener;

// GNOME Shell's search provider interface (version 2). A query has at most
// one result; its identifier is the normalized query (answer_lookup.h).
class GnomeSearchProvider : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Shell.SearchProvider2")

public:
    GnomeSearchProvider(QObject* object, ProgramOpener& opener, IdleExit& idle);

public slots:
    QStringList GetInitialResultSet(const QStringList& terms);
    // The narrower query is answered afresh: an answer is cheaper to compute
    // than to look up among the previous ones.
    QStringList GetSubsearchResultSet(const QStringList& previousResults, const QStringList& terms);
    // For each identifier that has a result: id, name (the answer), description
    // and icon (the program's). Unknown identifiers are left out.
    QList<QVariantMap> GetResultMetas(const QStringList& identifiers);
    void ActivateResult(const QString& identifier, const QStringList& terms, uint timestamp);
    // The provider's icon: the program, with the query's answer if it has one.
    void LaunchSearch(const QStringList& terms, uint timestamp);

private:
    QStringList resultSet(const QStringList& terms);

    ProgramOpener& opener_;
    IdleExit& idle_;
};

}  // namespace numbrix::search
