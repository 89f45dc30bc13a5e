// SPDX-License-Identifier: MIT
// The conversions a desktop search answers (see conversionRequest).
#include <QList>

#include <algorithm>
#include <vector>

#include "app/answers/answer_request.h"
#include "app/answers/unit_lookup.h"
#include "app/answers/unit_tools.h"
#include "app/view/menu/number/number_base.h"

namespace numbrix::answers {
namespace {

// One way of reading the query: the value's text and the words after it.
struct Reading {
    QString value;
    bool decimal;  // a decimal number; otherwise a word of letters and digits
    QList<QStringView> words;
};

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The length of the decimal number `text` begins with: an optional "-",
// digits with at most one point, at least one digit; 0 when there is none.
qsizetype decimalPrefix(QStringView text) {
    qsizetype i = text.startsWith(u'-') ? 1 : 0;
    bool point = false;
    bool digit = false;
    for (; i < text.size(); ++i) {
        if (isDigit(text[i])) {
            digit = true;
        } else if (text[i] == u'.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    return digit ? i : 0;
}

bool isAlphanumericWord(QStringView text) {
    for (const QChar c : text) {
        if (!isDigit(c) && !((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))) {
            return false;
        }
    }
    return !text.isEmpty();
}

std::vector<Reading> readingsOf(QStringView query) {
    const QList<QStringView> words = query.split(u' ');
    std::vector<Reading> readings;
    const QStringView first = words.front();
    const QList<QStringView> rest = words.mid(1);
    if (const qsizetype length = decimalPrefix(first); length > 0) {
        Reading reading{first.first(length).toString(), true, {}};
        if (length < first.size()) {
            reading.words.append(first.sliced(length));  // "5km"
        }
        reading.words.append(rest);
        readings.push_back(std::move(reading));
    }
    if (isAlphanumericWord(first)) {
        readings.push_back(Reading{first.toString(), false, rest});
    }
    return readings;
}

bool isConnector(QStringView word) {
    for (const char* connector : {"in", "to", "into", "as"}) {
        if (word.compare(QLatin1String(connector), Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

QString joined(const QList<QStringView>& words, qsizetype from, qsizetype to) {
    QString out;
    for (qsizetype i = from; i < to; ++i) {
        if (i > from) {
            out.append(u' ');
        }
        out.append(words[i]);
    }
    return out;
}

// The value as the tool's keys type it, or nothing when the tool cannot take
// it.
std::optional<QString> typedValue(const Reading& reading, const UnitTool& tool,
                                  const ToolUnit& from) {
    const bool negative = reading.value.startsWith(u'-');
    switch (tool.kind) {
        case ToolKind::factor:
        case ToolKind::currency:
            if (!reading.decimal || negative) {
                return std::nullopt;
            }
            return reading.value;
        case ToolKind::temperature:
            if (!reading.decimal) {
                return std::nullopt;
            }
            return reading.value;
        case ToolKind::numberBase: {
            const QString digits = reading.value.toUpper();
            // The converter's own reading: the base's digits, within 64 bits.
            if (!parseInBase(digits.toStdString(), from.base)) {
                return std::nullopt;
            }
            return digits;
        }
    }
    return std::nullopt;
}

void addCandidates(const Reading& reading, std::vector<ConversionRequest>& found) {
    const std::vector<UnitTool>& tools = unitTools();
    const QList<QStringView>& words = reading.words;
    for (qsizetype k = 1; k + 1 < words.size(); ++k) {
        if (!isConnector(words[k])) {
            continue;
        }
        const std::vector<UnitRef> from = unitsNamed(joined(words, 0, k));
        const std::vector<UnitRef> to = unitsNamed(joined(words, k + 1, words.size()));
        for (const UnitRef& f : from) {
            for (const UnitRef& t : to) {
                if (f.tool != t.tool) {
                    continue;
                }
                const UnitTool& tool = tools[static_cast<std::size_t>(f.tool)];
                const std::optional<QString> value =
                    typedValue(reading, tool, tool.units[static_cast<std::size_t>(f.unit)]);
                if (!value) {
                    continue;
                }
                ConversionRequest request{f.tool, f.unit, t.unit, *value};
                if (std::find(found.begin(), found.end(), request) == found.end()) {
                    found.push_back(std::move(request));
                }
            }
        }
    }
}

}  // namespace

std::optional<ConversionRequest> conversionRequest(QStringView query) {
    if (query.isEmpty()) {
        return std::nullopt;
    }
    std::vector<ConversionRequest> found;
    for (const Reading& reading : readingsOf(query)) {
        addCandidates(reading, found);
    }
    if (found.size() != 1) {
        return std::nullopt;  // none, or more than one way to read it
    }
    return found.front();
}

}  // namespace numbrix::answers
