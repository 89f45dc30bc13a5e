// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <variant>

namespace numbrix::answers {

// An expression for the standard calculator: its key labels in typing order
// ("1", "2", "×", "3").
struct CalculationRequest {
    QStringList keys;

    bool operator==(const CalculationRequest&) const = default;
};

// A value to convert on a tool of unitTools(): the tool, the from and to
// units by position, and the value as its keys type it (digits, ".", the
// letters "A" to "F" of a hexadecimal number; a leading "-" is the sign key of
// the temperature converter).
struct ConversionRequest {
    int tool;
    int fromUnit;
    int toUnit;
    QString value;

    bool operator==(const ConversionRequest&) const = default;
};

using AnswerRequest = std::variant<CalculationRequest, ConversionRequest>;

// Longer queries are never answered: nobody types more into a search field,
// and it bounds the work a hostile query can cause.
inline constexpr qsizetype kMaxQueryLength = 256;

// The query with every run of white space made one space, trimmed.
QString normalizedQuery(QStringView query);

// What a query typed into the desktop's search asks for, or nothing: the
// query is untrusted text and only these two forms are taken.
// - A calculation (calculationRequest).
// - A conversion (conversionRequest).
// Nothing for a query longer than kMaxQueryLength or holding a control or
// format character.
std::optional<AnswerRequest> requestFor(QStringView query);

// A calculation the standard calculator types as it is written: numbers
// (digits with at most one point) joined by at least one operator, "+", "-",
// "*", "x" or "×", "/" or "÷", spaces around any of them, and an "=" at the
// end if wanted. Nothing else: no parentheses, "%", signs, letters,
// separators or exponents. Texts that are far more often something else are
// refused too:
// - a number with a leading zero ("2024-01-15", "0800-123", "007"): dates,
//   codes;
// - "0x" followed by digits: a hexadecimal literal;
// - digits joined by "-" alone without spaces, three groups or more
//   ("555-123-4567", "978-3-16"), or two where the second is longer than the
//   first and has four digits or more ("555-1234"): telephone and part
//   numbers;
// - digits joined by "/" alone without spaces, three groups or more
//   ("1/2/2024"): dates.
// `query` is normalized (normalizedQuery).
std::optional<CalculationRequest> calculationRequest(QStringView query);

// A conversion: VALUE UNIT CONNECTOR UNIT, the connector "in", "to", "into"
// or "as" (any case), the units as unitsNamed() reads them, and the value a
// decimal number (a "-" only for a temperature), or a whole number in the
// from unit's base for the number-system converter ("FF hex in dec"). A unit
// may follow the value without a space ("5km"). Both units must belong to the
// same tool, and the query must read one way only. `query` is normalized.
std::optional<ConversionRequest> conversionRequest(QStringView query);

}  // namespace numbrix::answers
