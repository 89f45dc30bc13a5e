// SPDX-License-Identifier: MIT
#include "app/kit/listener_key_rules.h"

#include <Qt>

namespace numbrix {

namespace {

std::optional<ListenerKey> fixedKeyFor(LogicalKey key, ListenerOptions options) {
    if (auto digit = digitOfKey(key)) {
        return ListenerKey{ListenerAction::Digit, *digit};
    }
    if (isDecimalKey(key)) {
        return ListenerKey{ListenerAction::Decimal, {}};
    }
    switch (key.key) {
        case Qt::Key_Backspace:
            return ListenerKey{ListenerAction::Backspace, {}};
        case Qt::Key_Delete:
        case Qt::Key_Escape:
            return ListenerKey{ListenerAction::Clear, {}};
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (options.enterAction) {
                return ListenerKey{ListenerAction::Enter, {}};
            }
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

std::optional<ListenerKey> letterFor(const QString& text) {
    const QList<uint> codePoints = text.toUcs4();
    if (codePoints.size() != 1) {
        return std::nullopt;
    }
    const QString upper = text.toUpper();
    const bool isLatinLetter = upper.size() == 1 && upper[0] >= u'A' && upper[0] <= u'Z';
    return ListenerKey{ListenerAction::Letter, isLatinLetter ? upper : QString()};
}

}  // namespace

std::optional<ListenerKey> listenerKeyFor(LogicalKey key, const QString& text,
                                          ListenerOptions options) {
    if (auto fixed = fixedKeyFor(key, options)) {
        return fixed;
    }
    return options.letterAction ? letterFor(text) : std::nullopt;
}

std::optional<ListenerKey> listenerKeyFor(const QKeyEvent& event, ListenerOptions options) {
    if (auto fixed =
            mapKeyEvent(event, [options](LogicalKey key) { return fixedKeyFor(key, options); })) {
        return fixed;
    }
    return options.letterAction ? letterFor(event.text()) : std::nullopt;
}

}  // namespace numbrix
