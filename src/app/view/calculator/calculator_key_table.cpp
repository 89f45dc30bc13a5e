// SPDX-License-Identifier: MIT
#include "app/view/calculator/calculator_key_table.h"

#include <Qt>

namespace numbrix {

// Maps a physical key to the label its on-screen counterpart sends. Digits and the decimal key go
// through shared helpers first, then the switch covers operators, equals and the clearing keys.
// The key handler tries the clipboard keys only when this returns nullopt.
std::optional<QString> calculatorKeyLabel(LogicalKey key) {
    if (auto digit = digitOfKey(key)) {
        return digit;
    }
    if (isDecimalKey(key)) {
        return QStringLiteral(".");
    }
    switch (key.key) {
        case Qt::Key_Plus:
            return QStringLiteral("+");
        case Qt::Key_Minus:
            return QStringLiteral("-");
        case Qt::Key_Asterisk:
            return QStringLiteral("×");
        case Qt::Key_Slash:
            return QStringLiteral("÷");
        case Qt::Key_Percent:
            return QStringLiteral("%");
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Equal:
            return QStringLiteral("=");
        case Qt::Key_Backspace:
            return QStringLiteral("⌫");
        // Not final: the key handler swaps "C" for the current clear label.
        case Qt::Key_Escape:
            return QStringLiteral("C");
        case Qt::Key_Delete:
            return QStringLiteral("AC");
        default:
            return std::nullopt;
    }
}

}  // namespace numbrix
