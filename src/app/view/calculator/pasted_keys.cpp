// SPDX-License-Identifier: MIT
#include "app/view/calculator/pasted_keys.h"

#include <QChar>

namespace numbrix {
namespace {

// The key label one pasted character stands for, or null for none.
QString labelFor(char32_t c, CalculatorKind kind) {
    if (c >= U'0' && c <= U'9') {
        return QString(QChar(static_cast<char16_t>(c)));
    }
    switch (c) {
        case U'.':
        case U'+':
        case U'-':
        case U'%':
            return QString(QChar(static_cast<char16_t>(c)));
        case U'*':
        case U'×':
            return QStringLiteral("×");
        case U'/':
        case U'÷':
            return QStringLiteral("÷");
        default:
            break;
    }
    if (kind == CalculatorKind::scientific) {
        switch (c) {
            case U'(':
                return QStringLiteral("(");
            case U')':
                return QStringLiteral(")");
            case U'^':
                return QStringLiteral("xʸ");  // the power key types "^"
            default:
                break;
        }
    }
    return {};
}

}  // namespace

std::optional<QStringList> pastedKeyLabels(QStringView text, CalculatorKind kind) {
    // A cheap refusal first: no text of more code units can have fewer
    // than half as many characters.
    if (text.size() > 2 * kMaxPastedCharacters) {
        return std::nullopt;
    }
    QStringList labels;
    qsizetype characters = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (++characters > kMaxPastedCharacters) {
            return std::nullopt;
        }
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i].unicode(), text[i + 1].unicode());
            ++i;
        }
        const QString label = labelFor(c, kind);
        if (!label.isNull()) {
            labels.append(label);
        }
    }
    return labels;
}

}  // namespace numbrix
