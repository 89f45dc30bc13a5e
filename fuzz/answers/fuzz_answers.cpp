// SPDX-License-Identifier: MIT
// Answers the input as a query typed into the desktop's search (any bytes,
// read as UTF-8 as the bus and the command line deliver them). No query may
// crash, hang or reach undefined behaviour; an answer is one line of text,
// the same each time, and only for a query the length limit lets through.
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "app/answers/answer.h"
#include "app/answers/answer_request.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace numbrix::answers;
    const QString query =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<Answer> answer = answerQuery(query);
    if (!answer) {
        return 0;
    }
    if (query.size() > kMaxQueryLength || answer->text.isEmpty() || answer->text.contains(u'\n') ||
        answer->description.contains(u'\n') || answerQuery(query) != answer) {
        std::abort();
    }
    return 0;
}
