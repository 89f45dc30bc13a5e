// SPDX-License-Identifier: MIT
#include "app/view/calculator/calculator_key_table.h"

#include <Qt>

namespace numbrix {

std::optional<QString> calculatorKeyLabel(LogicalKey key) {
    if (key.key >= Qt::Key_0 && key.key <= Qt::Key_9) {
        return QString(QChar(u'0' + (key.key - Qt::Key_0)));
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
        case Qt::Key_Period:
            return QStringLiteral(".");
        case Qt::Key_Comma:
            // The keypad's decimal key reads as a comma in many layouts.
            return key.keypad ? std::optional<QString>(QStringLiteral(".")) : std::nullopt;
        case Qt::Key_Percent:
            return QStringLiteral("%");
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Equal:
            return QStringLiteral("=");
        case Qt::Key_Backspace:
            return QStringLiteral("⌫");
        case Qt::Key_Escape:
            return QStringLiteral("C");
        case Qt::Key_Delete:
            return QStringLiteral("AC");
        default:
            return std::nullopt;
    }
}

int qtKeyForLayoutCharacter(char32_t character) {
    // Qt names letters by their upper-case forms, Latin-1 ones included.
    if ((character >= U'a' && character <= U'z') ||
        (character >= 0xe0 && character <= 0xfe && character != 0xf7)) {
        return static_cast<int>(character - 0x20);
    }
    // Qt's key codes for printable Latin-1 characters are the characters.
    if ((character >= 0x21 && character <= 0x7e) || (character >= 0xa0 && character <= 0xff)) {
        return static_cast<int>(character);
    }
    return 0;
}

}  // namespace numbrix
