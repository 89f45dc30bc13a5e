// SPDX-License-Identifier: MIT
#include "app/kit/listener_key_rules.h"

#include <Qt>

namespace numbrix {

namespace {

bool isDigitLabel(const QString& label) {
    return label.size() == 1 && label.front() >= u'0' && label.front() <= u'9';
}

std::optional<ListenerKey> keyOfRow(const ListenerRow& row) {
    if (row.action == ListenerAction::Digit) {
        return ListenerKey{ListenerAction::Digit, row.keys.label};
    }
    return ListenerKey{row.action, {}};
}

std::optional<ListenerKey> fixedKeyFor(LogicalKey key, ListenerOptions options) {
    // The enter row's label does not take part in reading keys.
    static const QList<ListenerRow> withoutEnter = listenerRows({false, false}, {});
    static const QList<ListenerRow> withEnter = listenerRows({true, false}, {});
    for (const ListenerRow& row : options.enterAction ? withEnter : withoutEnter) {
        if (rowTakesKey(row.keys, key)) {
            return keyOfRow(row);
        }
    }
    return std::nullopt;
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

QList<ListenerRow> listenerRows(ListenerOptions options, const QString& enterLabel) {
    QList<ListenerRow> rows;
    for (const KeyboardRow& row : calculatorKeyboardRows()) {
        if (isDigitLabel(row.label)) {
            rows.append({ListenerAction::Digit, row});
        } else if (row.label == QStringLiteral(".")) {
            rows.append({ListenerAction::Decimal, row});
        } else if (row.label == QStringLiteral("⌫")) {
            rows.append({ListenerAction::Backspace, row});
        }
    }
    rows.append({ListenerAction::Clear,
                 {QStringLiteral("AC"), {}, {Qt::Key_Delete, Qt::Key_Escape}, {}, {}}});
    if (options.enterAction) {
        rows.append({ListenerAction::Enter,
                     {enterLabel, {}, {Qt::Key_Return, Qt::Key_Enter}, {Qt::Key_Enter}, {}}});
    }
    if (options.letterAction) {
        rows.append({ListenerAction::Letter,
                     {QStringLiteral("A–Z"), {}, {}, {}, {QStringLiteral("A to Z")}}});
    }
    return rows;
}

std::optional<ListenerKey> listenerKeyFor(LogicalKey key, const QString& text,
                                          ListenerOptions options) {
    if (auto fixed = fixedKeyFor(key, options)) {
        return fixed;
    }
    return options.letterAction ? letterFor(text) : std::nullopt;
}

std::optional<ListenerKey> listenerKeyFor(const PressedKey& press, ListenerOptions options) {
    const CharacterReading typed = readTypedCharacter(press);
    if (typed.reading == TypedCharacter::Undecided) {
        if (auto fixed = mapKeyOfPress(
                press, [options](LogicalKey key) { return fixedKeyFor(key, options); })) {
            return fixed;
        }
    } else if (typed.reading == TypedCharacter::Label) {
        if (isDigitLabel(typed.label)) {
            return ListenerKey{ListenerAction::Digit, typed.label};
        }
        if (typed.label == QStringLiteral(".")) {
            return ListenerKey{ListenerAction::Decimal, {}};
        }
    }
    // The calculators' operators and the characters they name as having no
    // key are no digits here, whatever key typed them (Shift+8 on a US
    // layout is "*", not 8).
    return options.letterAction ? letterFor(press.text) : std::nullopt;
}

std::optional<ListenerKey> listenerKeyFor(const QKeyEvent& event, ListenerOptions options) {
    return listenerKeyFor(pressedKeyOf(event), options);
}

}  // namespace numbrix
