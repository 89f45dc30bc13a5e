// SPDX-License-Identifier: MIT
#include "search/krunner_runner.h"

#include <QDBusMetaType>

#include "search/answer_lookup.h"
#include "search/idle_exit.h"
#include "search/program_opener.h"
#include "search/search_names.h"

namespace numbrix::search {

// Serves KRunner's calls and defines how matches and actions travel over D-Bus. The stream
// operators write and read each structure field by field, and registering the types lets Qt use
// them for the slots' return values. Match computes an answer and hands out its normalized query
// as the id, from which Run computes the answer again before opening it, so nothing is kept in
// between.
QDBusArgument& operator<<(QDBusArgument& out, const RemoteMatch& match) {
    out.beginStructure();
    out << match.id << match.text << match.iconName << match.type << match.relevance
        << match.properties;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, RemoteMatch& match) {
    // Reads the fields in the order the writing operator put them; a change to one must be made in
    // both, and in the signature KRunner expects.
    in.beginStructure();
    in >> match.id >> match.text >> match.iconName >> match.type >> match.relevance >>
        match.properties;
    in.endStructure();
    return in;
}

QDBusArgument& operator<<(QDBusArgument& out, const RemoteAction& action) {
    out.beginStructure();
    out << action.id << action.text << action.iconName;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, RemoteAction& action) {
    in.beginStructure();
    in >> action.id >> action.text >> action.iconName;
    in.endStructure();
    return in;
}

KRunnerRunner::KRunnerRunner(QObject* object, ProgramOpener& opener, IdleExit& idle)
    : QDBusAbstractAdaptor(object), opener_(opener), idle_(idle) {}

// The lists are registered as well as their elements, since the slots return lists. This has to
// happen before the bus delivers calls that use these types.
void KRunnerRunner::registerTypes() {
    qDBusRegisterMetaType<RemoteMatch>();
    qDBusRegisterMetaType<QList<RemoteMatch>>();
    qDBusRegisterMetaType<RemoteAction>();
    qDBusRegisterMetaType<QList<RemoteAction>>();
}

QList<RemoteMatch> KRunnerRunner::Match(const QString& query) {
    idle_.touch();
    // The typed text takes the identifier's path, so an overlong query gives no match.
    const std::optional<SearchResult> result = resultForId(query);
    if (!result) {
        return {};
    }
    // The answer is computed from the whole query, so it is an exact match;
    // an empty action list keeps KRunner from offering actions of its own.
    return {RemoteMatch{result->id,
                        result->answer.text,
                        QString::fromLatin1(kAppId),
                        kExactMatch,
                        1.0,
                        {{QStringLiteral("subtext"), result->answer.description},
                         {QStringLiteral("actions"), QStringList()}}}};
}

QList<RemoteAction> KRunnerRunner::Actions() {
    idle_.touch();
    return {};
}

void KRunnerRunner::Run(const QString& matchId, const QString& actionId) {
    idle_.touch();
    if (!actionId.isEmpty()) {
        return;  // no such action
    }
    if (const std::optional<SearchResult> result = resultForId(matchId)) {
        // Opens the id computed again, not the text received; an id without an answer opens
        // nothing.
        opener_.open(result->id);
    }
}

void KRunnerRunner::Teardown() {
    idle_.touch();
}

}  // namespace numbrix::search
