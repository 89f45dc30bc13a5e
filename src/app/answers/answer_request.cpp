// SPDX-License-Identifier: MIT
#include "app/answers/answer_request.h"

namespace numbrix::answers {

// Turns a query into a request by checking the raw length, normalizing the text, scanning its
// characters and then trying the calculation reader before the conversion reader, the first to
// accept deciding the answer.
QString normalizedQuery(QStringView query) {
    QString out;
    out.reserve(query.size());
    bool pendingSpace = false;
    for (const QChar c : query) {
        if (c.isSpace()) {
            // Space before any text sets nothing and trailing space is never written, so "  5   km
            // " becomes "5 km".
            pendingSpace = !out.isEmpty();
            continue;
        }
        if (pendingSpace) {
            out.append(u' ');
            pendingSpace = false;
        }
        out.append(c);
    }
    return out;
}

std::optional<AnswerRequest> requestFor(QStringView query) {
    if (query.size() > kMaxQueryLength) {
        return std::nullopt;
    }
    const QString normalized = normalizedQuery(query);
    // Tabs and line breaks are control characters too, but normalization has already made them
    // spaces.
    for (const QChar c : normalized) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format) {
            return std::nullopt;  // no query types these
        }
    }
    if (std::optional<CalculationRequest> calculation = calculationRequest(normalized)) {
        return AnswerRequest{std::move(*calculation)};
    }
    if (std::optional<ConversionRequest> conversion = conversionRequest(normalized)) {
        return AnswerRequest{std::move(*conversion)};
    }
    return std::nullopt;
}

}  // namespace numbrix::answers
