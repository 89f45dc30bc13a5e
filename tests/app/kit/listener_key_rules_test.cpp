// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QKeyEvent>

#include <optional>

#include "app/kit/listener_key_rules.h"
#include "support/qt_printers.h"

namespace numbrix {
namespace {

using A = ListenerAction;

struct ListenerCase {
    const char* name;
    int key;
    bool keypad;
    const char* text;
    ListenerOptions options;
    std::optional<ListenerKey> expected;
};

constexpr ListenerOptions kConverter{false, false};
constexpr ListenerOptions kNumberSystem{false, true};
constexpr ListenerOptions kBmi{true, false};

std::optional<ListenerKey> action(A what, const char* text = "") {
    return ListenerKey{what, QString::fromUtf8(text)};
}

TEST(ListenerKeyRules, FirstMatchingRuleDecides) {
    const ListenerCase cases[] = {
        {"main digit", Qt::Key_7, false, "7", kConverter, action(A::Digit, "7")},
        {"keypad digit", Qt::Key_0, true, "0", kConverter, action(A::Digit, "0")},
        {"digit before letter rule", Qt::Key_3, false, "3", kNumberSystem, action(A::Digit, "3")},
        {"full stop", Qt::Key_Period, false, ".", kConverter, action(A::Decimal)},
        {"keypad decimal as comma", Qt::Key_Comma, true, ",", kConverter, action(A::Decimal)},
        {"main comma is no point", Qt::Key_Comma, false, ",", kConverter, std::nullopt},
        {"backspace", Qt::Key_Backspace, false, "\b", kConverter, action(A::Backspace)},
        {"delete clears", Qt::Key_Delete, false, "", kConverter, action(A::Clear)},
        {"escape clears", Qt::Key_Escape, false, "\x1b", kNumberSystem, action(A::Clear)},
        {"enter without action passes", Qt::Key_Return, false, "\r", kConverter, std::nullopt},
        {"enter with action", Qt::Key_Return, false, "\r", kBmi, action(A::Enter)},
        {"keypad enter with action", Qt::Key_Enter, true, "\r", kBmi, action(A::Enter)},
        {"enter goes on to the letter rule", Qt::Key_Return, false, "\r", kNumberSystem,
         action(A::Letter)},
        {"lower-case letter upper-cased", Qt::Key_A, false, "a", kNumberSystem,
         action(A::Letter, "A")},
        {"letter beyond F still a letter", Qt::Key_Z, false, "Z", kNumberSystem,
         action(A::Letter, "Z")},
        {"letter without action passes", Qt::Key_A, false, "a", kBmi, std::nullopt},
        {"other character taken, no letter", Qt::Key_Plus, false, "+", kNumberSystem,
         action(A::Letter)},
        {"accented letter is no A-Z", Qt::Key_Eacute, false, "\xc3\xa9", kNumberSystem,
         action(A::Letter)},
        {"two-character text passes", Qt::Key_unknown, false, "ab", kNumberSystem, std::nullopt},
        {"no text passes", Qt::Key_F5, false, "", kNumberSystem, std::nullopt},
        {"arrow passes", Qt::Key_Left, false, "", kConverter, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto got =
            listenerKeyFor(LogicalKey{c.key, c.keypad}, QString::fromUtf8(c.text), c.options);
        ASSERT_EQ(got.has_value(), c.expected.has_value());
        if (got) {
            EXPECT_EQ(got->action, c.expected->action);
            EXPECT_EQ(got->text, c.expected->text);
        }
    }
}

// Events without a native key (synthetic ones, as here) are read by their
// reported key: Shift+1 on a layout whose digits need Shift types the digit.
TEST(ListenerKeyRules, EventsFallBackToTheReportedKey) {
    const QKeyEvent shiftedDigit(QEvent::KeyPress, Qt::Key_1, Qt::ShiftModifier,
                                 QStringLiteral("1"));
    EXPECT_EQ(listenerKeyFor(shiftedDigit, kNumberSystem), action(A::Digit, "1"));
    const QKeyEvent keypadPoint(QEvent::KeyPress, Qt::Key_Comma, Qt::KeypadModifier,
                                QStringLiteral(","));
    EXPECT_EQ(listenerKeyFor(keypadPoint, kConverter), action(A::Decimal));
    const QKeyEvent letter(QEvent::KeyPress, Qt::Key_F, Qt::NoModifier, QStringLiteral("f"));
    EXPECT_EQ(listenerKeyFor(letter, kNumberSystem), action(A::Letter, "F"));
}

}  // namespace
}  // namespace numbrix
