// SPDX-License-Identifier: MIT
#include "search/gnome_search_provider.h"

#include "search/answer_lookup.h"
#include "search/idle_exit.h"
#include "search/program_opener.h"
#include "search/search_names.h"

namespace numbrix::search {

// Answers GNOME Shell's calls by computing each result anew from the terms or identifier passed
// in, so no call depends on an earlier one. Both result-set slots share one helper, while metas
// and activation look the identifier up again. Every slot restarts the shared idle wait, directly
// or through that helper, and opening goes to the shared opener.
GnomeSearchProvider::GnomeSearchProvider(QObject* object, ProgramOpener& opener, IdleExit& idle)
    : QDBusAbstractAdaptor(object), opener_(opener), idle_(idle) {}

QStringList GnomeSearchProvider::resultSet(const QStringList& terms) {
    idle_.touch();
    if (const std::optional<SearchResult> result = resultForTerms(terms)) {
        return {result->id};
    }
    return {};
}

QStringList GnomeSearchProvider::GetInitialResultSet(const QStringList& terms) {
    return resultSet(terms);
}

QStringList GnomeSearchProvider::GetSubsearchResultSet(const QStringList&,
                                                       const QStringList& terms) {
    return resultSet(terms);
}

QList<QVariantMap> GnomeSearchProvider::GetResultMetas(const QStringList& identifiers) {
    idle_.touch();
    QList<QVariantMap> metas;
    // Cut before any lookup, which bounds the work of one call: of 20 identifiers the last 4 are
    // ignored, and a shorter list is taken whole.
    for (const QString& id : identifiers.mid(0, kMaxIdsPerRequest)) {
        const std::optional<SearchResult> result = resultForId(id);
        if (!result) {
            // The list returned can thus be shorter than the one asked for, so entries are matched
            // by "id", not by position.
            continue;
        }
        // "id" is the identifier as asked for, which the shell matches the
        // meta to; "icon" is a themed icon's name, which the shell reads as
        // a serialized icon.
        metas.append(QVariantMap{{QStringLiteral("id"), id},
                                 {QStringLiteral("name"), result->answer.text},
                                 {QStringLiteral("description"), result->answer.description},
                                 {QStringLiteral("icon"), QString::fromLatin1(kAppId)}});
    }
    return metas;
}

void GnomeSearchProvider::ActivateResult(const QString& identifier, const QStringList&, uint) {
    idle_.touch();
    if (const std::optional<SearchResult> result = resultForId(identifier)) {
        opener_.open(result->id);
    }
}

void GnomeSearchProvider::LaunchSearch(const QStringList& terms, uint) {
    idle_.touch();
    const std::optional<SearchResult> result = resultForTerms(terms);
    // Unlike activation, this opens the program even without an answer, passing an empty query.
    opener_.open(result ? result->id : QString());
}

}  // namespace numbrix::search
