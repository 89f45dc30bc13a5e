// SPDX-License-Identifier: MIT
#include "app/kit/typing_rule.h"

#include "numeric/number_text.h"

namespace numbrix {

std::optional<QString> typedText(const QString& text, const QString& key, const TypingRule& rule,
                                 bool fresh) {
    const bool point = key == u".";
    if (point && rule.refuseSecondPoint && text.contains(u'.')) {
        return std::nullopt;
    }
    const QString current = fresh ? QStringLiteral("0") : text;
    if (current == u"0" && (!point || rule.pointReplacesZero)) {
        return key;
    }
    return current + key;
}

QString backspacedText(const QString& text) {
    return text.size() <= 1 ? QStringLiteral("0") : text.chopped(1);
}

double typedNumber(const QString& text) {
    return textToDouble(text.toStdString()).value_or(0.0);
}

}  // namespace numbrix
