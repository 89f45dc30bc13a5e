// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "app/view/calculator/calculator_controller.h"
#include "support/qt_printers.h"
#include "view/calculator/key_sequence.h"

namespace numbrix {
namespace {

using test::joinedHistory;
using test::press;

// Drives a CalculatorController with key labels and checks the expression, result, result-shown
// flag and history it ends up with. Two parameter tables feed one test body, which builds a fresh
// controller per case, so no case sees another's history. The signal test instead keeps one
// controller through several groups of presses, so its counts add up from group to group. The last
// test passes labels of 100000 characters straight to onButtonClick.
struct KeyCase {
    // Labels are separated by spaces, and a run without spaces arrives as one label: "50%+1" is a
    // single press, "5 0 % + 1" is five.
    const char* keys;
    const char* expression;
    // Holds the running preview while typing and the final value after a successful "="; it is
    // empty while nothing could be computed, as after a lone "+".
    const char* result;
    // Turns true on "=" even if the evaluation fails, as in "5 + =".
    bool resultShown;
    // Lines are joined with " | "; a successful calculation adds two, the expression and "=
    // value".
    const char* history;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of KeyCase.
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.keys;
}

class StandardKeysTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(StandardKeysTest, GivesExpressionResultAndHistory) {
    const KeyCase& c = GetParam();
    CalculatorController calculator;
    press(calculator, c.keys);
    EXPECT_EQ(calculator.expression(), QString::fromUtf8(c.expression));
    EXPECT_EQ(calculator.result(), QString::fromUtf8(c.result));
    EXPECT_EQ(calculator.resultShown(), c.resultShown);
    EXPECT_EQ(joinedHistory(calculator.history()), QString::fromUtf8(c.history));
}

// None of these cases presses "=", so the flag stays false and the history empty. The preview
// swaps "%" for "/100" as text: "50%+1" becomes 50/100+1 = 1.5, and "50%2" becomes 50/1002, about
// 0.0499.
INSTANTIATE_TEST_SUITE_P(
    Typing, StandardKeysTest,
    ::testing::Values(
        KeyCase{"1 2 × 3", "12×3", "36", false, ""}, KeyCase{"+", "0+", "", false, ""},
        KeyCase{"5 + ×", "5×", "5", false, ""}, KeyCase{"5 + %", "5%", "5", false, ""},
        KeyCase{".", "0.", "0", false, ""}, KeyCase{"5 + .", "5+0.", "5", false, ""},
        KeyCase{"1 . 5 .", "1.5", "1.5", false, ""},
        KeyCase{"1 . 5 + 2 .", "1.5+2.", "3.5", false, ""}, KeyCase{"0 7", "7", "7", false, ""},
        KeyCase{"5 + 0 0", "5+00", "5", false, ""},
        KeyCase{"0 . 1 + 0 . 2", "0.1+0.2", "0.30000000000000004", false, ""},
        // A sign key after "%" replaces it; typed as one label, "%" previews as "/100".
        KeyCase{"5 0 % + 1", "50+1", "51", false, ""}, KeyCase{"50%+1", "50%+1", "1.5", false, ""},
        KeyCase{"5 0 % 2", "50%2", "0.0499001996007984", false, ""},
        // An unknown label is appended like a digit; the failed preview keeps the last one.
        KeyCase{"5 x", "5x", "5", false, ""}, KeyCase{"1 2 ⌫", "1", "1", false, ""},
        KeyCase{"7 ⌫ ⌫", "", "", false, ""}));

// The key after "=" decides what happens: an operator continues from the value ("36+"), a digit or
// point starts afresh, and ⌫ trims the shown 36 to 3 with the flag still set. On "=", a "%"
// between two numbers is the remainder, so "50%2" gives 0, unlike in the preview.
INSTANTIATE_TEST_SUITE_P(
    Equals, StandardKeysTest,
    ::testing::Values(
        KeyCase{"1 2 × 3 =", "36", "36", true, "12×3 | = 36"},
        KeyCase{"1 2 × 3 = +", "36+", "36", false, "12×3 | = 36"},
        KeyCase{"1 2 × 3 = 5", "5", "5", false, "12×3 | = 36"},
        KeyCase{"1 2 × 3 = .", "0.", "0", false, "12×3 | = 36"},
        KeyCase{"1 2 × 3 = ⌫", "3", "3", true, "12×3 | = 36"},
        KeyCase{"7 ÷ 2 =", "3.5", "3.5", true, "7÷2 | = 3.5"},
        KeyCase{"6 ÷ 2 =", "3", "3", true, "6÷2 | = 3"},
        KeyCase{"1 ÷ 0 =", "Infinity", "Infinity", true, "1÷0 | = Infinity"},
        KeyCase{"0 - 1 ÷ 0 =", "-Infinity", "-Infinity", true, "0-1÷0 | = -Infinity"},
        KeyCase{"0 ÷ 0 =", "NaN", "NaN", true, "0÷0 | = NaN"},
        KeyCase{"5 0 % 2 =", "0", "0", true, "50%2 | = 0"},
        // A failed "=" shows the last preview and adds no history.
        KeyCase{"5 0 % =", "50%", "50", true, ""}, KeyCase{"5 + =", "5+", "5", true, ""},
        KeyCase{"5 + = + 2", "5+2", "7", false, ""},
        KeyCase{"1 + 2 = =", "3", "3", true, "1+2 | = 3"}, KeyCase{"1 + 2 = AC", "", "", false, ""},
        KeyCase{"1 + 2 = 4 C", "", "", false, "1+2 | = 3"},
        // Whole numbers at and beyond 64-bit range keep their digits.
        KeyCase{"1 0 0 0 0 0 0 0 0 0 0 × 1 0 0 0 0 0 0 0 0 0 0 0 =", "1000000000000000000000",
                "1000000000000000000000", true,
                "10000000000×100000000000 | = 1000000000000000000000"},
        KeyCase{"9 2 2 3 3 7 2 0 3 6 8 5 4 7 7 5 8 0 8 × 1 0 =", "92233720368547760000",
                "92233720368547760000", true, "9223372036854775808×10 | = 92233720368547760000"},
        KeyCase{"4 6 1 1 6 8 6 0 1 8 4 2 7 3 8 7 9 0 4 =", "4611686018427387904",
                "4611686018427387904", true, "4611686018427387904 | = 4611686018427387904"},
        // A result in exponent notation continues with the value shown.
        KeyCase{"1 ÷ 3 0 0 0 0 0 0 =", "3.3333333333333335e-7", "3.3333333333333335e-7", true,
                "1÷3000000 | = 3.3333333333333335e-7"},
        KeyCase{"1 ÷ 3 0 0 0 0 0 0 = + 1 =", "1.0000003333333334", "1.0000003333333334", true,
                "1÷3000000 | = 3.3333333333333335e-7 | 3.3333333333333335e-7+1 | = "
                "1.0000003333333334"}));

TEST(StandardSignalsTest, NotifyOnlyOnRealChanges) {
    CalculatorController calculator;
    QSignalSpy expression(&calculator, &CalculatorController::expressionChanged);
    QSignalSpy result(&calculator, &CalculatorController::resultChanged);
    QSignalSpy shown(&calculator, &CalculatorController::resultShownChanged);
    HistoryListModel* model = calculator.historyModel();
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);

    press(calculator, "1 . 5 .");  // the second point changes nothing
    // The three changes are "1", "1." and "1.5".
    EXPECT_EQ(expression.count(), 3);
    EXPECT_EQ(result.count(), 2);  // "1", then "1.5"; "1." previews 1 again
    press(calculator, "+ - =");    // operators keep the preview; "=" fails (trailing operator)
    EXPECT_EQ(result.count(), 2);
    EXPECT_EQ(shown.count(), 1);
    EXPECT_EQ(inserted.count(), 0);
    press(calculator, "C C AC");
    // The first "C" ends the shown state that the failed "=" had set; the later presses find
    // nothing left to change.
    EXPECT_EQ(shown.count(), 2);
    EXPECT_EQ(removed.count(), 0);  // nothing to clear

    // Each calculation is reported as one row appended at the end.
    press(calculator, "2 × 3 = + 1 =");
    // Stops the test on a wrong count, because the next lines index both entries.
    ASSERT_EQ(inserted.count(), 2);
    // The first signal argument is the parent index; mid(1) drops it and leaves the first and last
    // row.
    EXPECT_EQ(inserted[0].mid(1), (QVariantList{0, 0}));
    EXPECT_EQ(inserted[1].mid(1), (QVariantList{1, 1}));
    // A model row is a whole calculation, while history() has two lines for it. The second
    // calculation starts from the shown 6.
    EXPECT_EQ(model->data(model->index(1, 0), HistoryListModel::ExpressionRole), QVariant("6+1"));
    EXPECT_EQ(model->data(model->index(1, 0), HistoryListModel::ValueRole), QVariant("7"));
    EXPECT_EQ(model->data(model->index(1, 0), HistoryListModel::SpokenRole),
              QVariant("6 plus 1 equals 7"));
    EXPECT_FALSE(model->data(model->index(2, 0), HistoryListModel::ValueRole).isValid());
    press(calculator, "C AC");
    // "C" leaves the rows alone; "AC" then removes both as a single range, 0 to 1.
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed[0].mid(1), (QVariantList{0, 1}));
    EXPECT_EQ(model->rowCount(), 0);
    EXPECT_EQ(reset.count(), 0) << "views keep their items: no reset";
}

TEST(StandardLongInputTest, HundredThousandCharacterLabelIsHandled) {
    QString sum;
    // 49999 pairs of two characters plus "12" make exactly 100000 characters, and the sum is 49999
    // + 12 = 50011.
    for (int i = 0; i < 49999; ++i) {
        sum += u"1+";
    }
    sum += u"12";
    struct {
        QString label;
        // Unclosed parentheses give no preview, and 100000 nines exceed the range of a double.
        const char* preview;
    } const cases[] = {
        {sum, "50011"},
        {QString(100000, u'('), ""},
        {QString(100000, u'9'), "Infinity"},
    };
    for (const auto& c : cases) {
        CalculatorController calculator;
        calculator.onButtonClick(c.label);
        EXPECT_EQ(calculator.expression().size(), c.label.size());
        EXPECT_EQ(calculator.result(), QString::fromUtf8(c.preview));
    }
}

}  // namespace
}  // namespace numbrix
