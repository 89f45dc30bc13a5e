// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "app/answers/answer.h"

namespace numbrix::search {

// A result the desktop's search shows: its identifier, which the desktop
// hands back to ask for its texts and to open it, is the normalized query, so
// every call stands on its own and a restarted provider still knows it.
struct SearchResult {
    QString id;
    answers::Answer answer;
};

// The result for search terms (the desktop splits the query at white space),
// or nothing.
std::optional<SearchResult> resultForTerms(const QStringList& terms);

// The result an identifier stands for, or nothing: an identifier comes from
// the bus and is read as untrusted as any query.
std::optional<SearchResult> resultForId(const QString& id);

// The most identifiers one request has looked up: a query has one result.
inline constexpr qsizetype kMaxIdsPerRequest = 16;

}  // namespace numbrix::search
