// SPDX-License-Identifier: MIT
#include "search/answer_lookup.h"

#include "app/answers/answer_request.h"

namespace numbrix::search {

// Joins search terms with single spaces and sends them down the same path as an identifier, which
// bounds the length, normalizes the query and asks for its answer.
std::optional<SearchResult> resultForTerms(const QStringList& terms) {
    // Checked before joining, so that a flood of terms costs nothing.
    qsizetype length = terms.isEmpty() ? 0 : terms.size() - 1;
    for (const QString& term : terms) {
        // The count began with the separators: "2", "+", "3" give 2 + 3 = 5, the length of "2 +
        // 3".
        length += term.size();
        if (length > answers::kMaxQueryLength) {
            return std::nullopt;
        }
    }
    return resultForId(terms.join(u' '));
}

std::optional<SearchResult> resultForId(const QString& id) {
    if (id.size() > answers::kMaxQueryLength) {
        return std::nullopt;
    }
    const QString query = answers::normalizedQuery(id);
    std::optional<answers::Answer> answer = answers::answerQuery(query);
    if (!answer) {
        return std::nullopt;
    }
    return SearchResult{query, std::move(*answer)};
}

}  // namespace numbrix::search
