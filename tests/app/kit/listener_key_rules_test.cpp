// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QKeyEvent>

#include <optional>

#include "app/kit/listener_key_rules.h"
#include "support/qt_printers.h"

namespace numbrix {
namespace {

using A = ListenerAction;

// One key as the listener sees it and the action expected for it. An empty optional means that the
// listener does not take the key and lets it pass on.
struct ListenerCase {
    const char* name;
    int key;
    bool keypad;
    const char* text;
    ListenerOptions options;
    std::optional<ListenerKey> expected;
};

// The first flag turns on the Enter action, the second the letters. The three constants cover
// neither, letters only and Enter only.
constexpr ListenerOptions kConverter{false, false};
constexpr ListenerOptions kNumberSystem{false, true};
constexpr ListenerOptions kBmi{true, false};

// Returns an optional so that a result can be compared with it directly. The text matters for
// digits and letters; other actions leave it empty.
std::optional<ListenerKey> action(A what, const char* text = "") {
    return ListenerKey{what, QString::fromUtf8(text)};
}

TEST(ListenerKeyRules, FirstMatchingRuleDecides) {
    // Several rows differ only in the options, to show what a rule does when its action is off.
    // Return passes for the converter, is Enter for the BMI options, and falls through to the
    // letter rule for the number system.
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
        // This overload gets the key, the keypad flag and the text separately, so no event has to
        // be built. The flag decides for the comma: it is the point on the keypad and nothing on
        // the main block.
        const auto got =
            listenerKeyFor(LogicalKey{c.key, c.keypad}, QString::fromUtf8(c.text), c.options);
        // Has to stop the test on a mismatch, because the block below reads both optionals as soon
        // as one holds a value.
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
    // Shift does not matter here, and the digit wins although letters are on.
    EXPECT_EQ(listenerKeyFor(shiftedDigit, kNumberSystem), action(A::Digit, "1"));
    // The keypad flag is read from the event's modifiers; without it a comma would not be taken as
    // the point.
    const QKeyEvent keypadPoint(QEvent::KeyPress, Qt::Key_Comma, Qt::KeypadModifier,
                                QStringLiteral(","));
    EXPECT_EQ(listenerKeyFor(keypadPoint, kConverter), action(A::Decimal));
    const QKeyEvent letter(QEvent::KeyPress, Qt::Key_F, Qt::NoModifier, QStringLiteral("f"));
    EXPECT_EQ(listenerKeyFor(letter, kNumberSystem), action(A::Letter, "F"));
}

// The typed character decides as on the calculators: what a layout types
// as a digit or the point is one, an operator is no digit whatever key
// typed it, and the French digit row types digits without Shift.
TEST(ListenerKeyRules, TypedCharacterDecidesFirst) {
    // The last number of a press is the digit of the physical key, or -1 if it has none. It counts
    // only when the typed character settles nothing: # on the 3 key still types 3, but * on the 8
    // key is an operator and types no 8.
    const struct {
        const char* name;
        PressedKey press;
        ListenerOptions options;
        std::optional<ListenerKey> expected;
    } cases[] = {
        {"us shift+8 is no 8",
         {QStringLiteral("*"), Qt::Key_Asterisk, false, Qt::Key_8, 8},
         kConverter,
         std::nullopt},
        {"de shift+7 is no 7",
         {QStringLiteral("/"), Qt::Key_Slash, false, Qt::Key_7, 7},
         kConverter,
         std::nullopt},
        {"us shift+9 is no 9",
         {QStringLiteral("("), Qt::Key_ParenLeft, false, Qt::Key_9, 9},
         kConverter,
         std::nullopt},
        {"us shift+3 still types 3",
         {QStringLiteral("#"), Qt::Key_NumberSign, false, Qt::Key_3, 3},
         kConverter,
         action(A::Digit, "3")},
        {"fr & types 1",
         {QStringLiteral("&"), Qt::Key_Ampersand, false, Qt::Key_Ampersand, 1},
         kConverter,
         action(A::Digit, "1")},
        {"fr shifted 1",
         {QStringLiteral("1"), Qt::Key_1, false, Qt::Key_Ampersand, 1},
         kConverter,
         action(A::Digit, "1")},
        {"fr shift+semicolon is the point",
         {QStringLiteral("."), Qt::Key_Period, false, Qt::Key_Semicolon, -1},
         kConverter,
         action(A::Decimal)},
        {"fr é types 2 before the letter rule",
         {QString::fromUtf8("\xc3\xa9"), Qt::Key_Eacute, false, Qt::Key_Eacute, 2},
         kNumberSystem,
         action(A::Digit, "2")},
        {"operator taken, no letter, on a letter screen",
         {QStringLiteral("*"), Qt::Key_Asterisk, false, Qt::Key_8, 8},
         kNumberSystem,
         action(A::Letter)},
        {"letter",
         {QStringLiteral("b"), Qt::Key_B, false, Qt::Key_B, -1},
         kNumberSystem,
         action(A::Letter, "B")},
        {"keypad 4",
         {QStringLiteral("4"), Qt::Key_4, true, 0, -1},
         kConverter,
         action(A::Digit, "4")},
        {"keypad enter with action",
         {QStringLiteral("\r"), Qt::Key_Enter, true, 0, -1},
         kBmi,
         action(A::Enter)},
        {"keypad delete without NumLock clears",
         {QStringLiteral("\x7f"), Qt::Key_Delete, true, 0, -1},
         kConverter,
         action(A::Clear)},
    };
    // Compare é with the earlier table: there, without a digit for its key, it was taken as a
    // letter with no text. Here its key carries a 2, and the digit rule comes before the letter
    // rule.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Compares the whole optional, so a key that should pass and an action with the wrong text
        // are both caught.
        EXPECT_EQ(listenerKeyFor(c.press, c.options), c.expected);
    }
}

// The table lists what the listener does: every row's keys run its action.
TEST(ListenerKeyRules, RowsListTheKeysTheRulesTake) {
    // Both options are on, so that the rows for Enter and for letters are listed too.
    const ListenerOptions everything{true, true};
    const QList<ListenerRow> rows = listenerRows(everything, QStringLiteral("GO"));
    int keysSeen = 0;
    for (const ListenerRow& row : rows) {
        for (const int key : row.keys.keys) {
            // The text is empty, so the key code alone has to lead to the row's action.
            const auto got = listenerKeyFor(LogicalKey{key, false}, QString(), everything);
            ASSERT_TRUE(got.has_value()) << row.keys.label.toStdString();
            EXPECT_EQ(got->action, row.action) << row.keys.label.toStdString();
            ++keysSeen;
        }
    }
    // Without this count the loops would also pass if the rows listed no keys at all.
    EXPECT_GE(keysSeen, 14);
    EXPECT_EQ(rows.back().keys.label, QString::fromUtf8("A–Z"));
    // The label handed to listenerRows names the Enter row, which comes just before the letters.
    EXPECT_EQ(rows[rows.size() - 2].keys.label, QStringLiteral("GO"));
    // The converter has neither option, so exactly these two rows are gone.
    EXPECT_EQ(listenerRows(kConverter, QStringLiteral("GO")).size(), rows.size() - 2);
}

}  // namespace
}  // namespace numbrix
