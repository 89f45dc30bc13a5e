// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

namespace numbrix {

// How a tool's number text takes keypad keys. Every tool follows one rule: a
// key replaces a lone "0" and is appended otherwise; a fresh entry (the next
// key starts over) is typed as if the text were "0"; backspace on a text of
// at most one character leaves "0". The tools differ only in what a point
// does, which is what a TypingRule says.
struct TypingRule {
    // A point typed on a lone (or fresh) "0" gives "." rather than "0.".
    bool pointReplacesZero;
    // A point is refused while the text, as shown, holds one already (a
    // refused key changes nothing, not even the freshness of the entry).
    // Otherwise a second point is appended and the text counts as 0.
    bool refuseSecondPoint;
};

// The tools' variants.
inline constexpr TypingRule kConverterTyping{.pointReplacesZero = false,
                                             .refuseSecondPoint = false};
inline constexpr TypingRule kNumberSystemTyping{.pointReplacesZero = true,
                                                .refuseSecondPoint = false};
inline constexpr TypingRule kCurrencyTyping{.pointReplacesZero = false, .refuseSecondPoint = true};
inline constexpr TypingRule kGstTyping{.pointReplacesZero = false, .refuseSecondPoint = true};
inline constexpr TypingRule kBmiTyping{.pointReplacesZero = false, .refuseSecondPoint = true};
inline constexpr TypingRule kDiscountTyping{.pointReplacesZero = true, .refuseSecondPoint = false};

// The text after typing `key` (a digit, a hexadecimal letter or "."), or
// nothing when the rule refuses it.
std::optional<QString> typedText(const QString& text, const QString& key, const TypingRule& rule,
                                 bool fresh = false);

// The text after backspace: the last character removed, "0" when at most one
// was left.
QString backspacedText(const QString& text);

// The number a typed text stands for, or 0 when it is not one ("", ".",
// "1.5.", "1e+").
double typedNumber(const QString& text);

}  // namespace numbrix
