// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "app/view/calculator/scientific_controllers.h"
#include "support/qt_printers.h"
#include "view/calculator/key_sequence.h"

namespace numbrix {
namespace {

using test::joinedHistory;
using test::press;

// Drives ScientificControllers through its key labels and checks what a user would see: the
// expression, the result or live preview, whether a finished result is on show, and the history.
// Three tables, for functions, editing and "=", feed one parameterized test that starts every row
// with a new calculator. The remaining tests watch the change signals, the two mode switches and
// very long input, which the tables cannot express.
struct KeyCase {
    const char* keys;
    const char* expression;
    const char* result;
    bool resultShown;
    const char* history;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of KeyCase. Without it a failing row would be printed as raw bytes instead of its keys.
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.keys;
}

class ScientificKeysTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ScientificKeysTest, GivesExpressionResultAndHistory) {
    const KeyCase& c = GetParam();
    ScientificControllers calculator;
    press(calculator, c.keys);
    // The table literals are UTF-8 and hold signs such as "π" and "÷", so they are decoded
    // explicitly before the comparison.
    EXPECT_EQ(calculator.expression(), QString::fromUtf8(c.expression));
    EXPECT_EQ(calculator.result(), QString::fromUtf8(c.result));
    EXPECT_EQ(calculator.resultShown(), c.resultShown);
    EXPECT_EQ(joinedHistory(calculator.history()), QString::fromUtf8(c.history));
}

// A function key inserts its name with an open bracket, and the name can differ from the label:
// "lg" gives "log(". Angles start in degrees, so the rows with "deg" run in radians, where acos(0)
// is 1.5707963268. A domain error such as asin(2) leaves the preview empty and becomes "Error"
// only on "=", whereas 0÷0 previews "Error" at once. A constant right after a number is expected
// as ten times the number plus the constant: "2π" is 2 × 10 + 3.1415926536 = 23.1415926536.
INSTANTIATE_TEST_SUITE_P(
    Functions, ScientificKeysTest,
    ::testing::Values(
        KeyCase{"sin 3 0 )", "sin(30)", "0.5", false, ""},
        KeyCase{"cos 9 0 )", "cos(90)", "0", false, ""},
        KeyCase{"tan 4 5 )", "tan(45)", "1", false, ""},
        KeyCase{"sin⁻¹ 1 )", "asin(1)", "90", false, ""},
        KeyCase{"tan⁻¹ 1 )", "atan(1)", "45", false, ""},
        KeyCase{"deg sin π )", "sin(π)", "0", false, ""},
        KeyCase{"deg cos⁻¹ 0 )", "acos(0)", "1.5707963268", false, ""},
        KeyCase{"sin⁻¹ 2 )", "asin(2)", "", false, ""},
        KeyCase{"sin⁻¹ 2 ) =", "asin(2)", "Error", true, ""},
        KeyCase{"cos⁻¹ - 1 . 5 )", "acos(-1.5)", "", false, ""},
        KeyCase{"lg 1 0 0 0 )", "log(1000)", "3", false, ""},
        KeyCase{"ln 0 )", "ln(0)", "", false, ""}, KeyCase{"lg - 5 )", "log(-5)", "", false, ""},
        KeyCase{"√x 1 6 )", "sqrt(16)", "4", false, ""},
        KeyCase{"√x - 4 )", "sqrt(-4)", "", false, ""},
        KeyCase{"√x √x 1 6 ) )", "sqrt(sqrt(16))", "2", false, ""},
        KeyCase{"√x 0 . 0 0 0 0 0 0 0 0 0 0 0 0 0 1 )", "sqrt(0.00000000000001)", "0.0000001",
                false, ""},
        KeyCase{"5 x!", "5!", "120", false, ""}, KeyCase{"3 x! + 1", "3!+1", "7", false, ""},
        KeyCase{"0 x!", "0!", "1", false, ""}, KeyCase{"2 0 0 x!", "200!", "", false, ""},
        KeyCase{"2 . 5 x!", "2.5!", "", false, ""}, KeyCase{"2 . 2 5 x!", "2.25!", "", false, ""},
        KeyCase{"2 . 2 5 x! =", "2.25!", "Error", true, ""},
        KeyCase{"( 2 . 5 ) x!", "(2.5)!", "6", false, ""},
        KeyCase{"( - 3 ) x!", "(-3)!", "", false, ""}, KeyCase{"1 x! x! x!", "1!!!", "", false, ""},
        KeyCase{"2 2 x!", "22!", "1.1240007e+21", false, ""},
        KeyCase{"2 2 x! + 1", "22!+1", "1.1240007e+21", false, ""},
        KeyCase{"2 π", "2π", "23.1415926536", false, ""},
        KeyCase{"2 e + 1", "2e+1", "23.7182818285", false, ""},
        KeyCase{"8 1/x", "(1/(8))", "0.125", false, ""},
        KeyCase{"1/x", "(1/0)", "Infinity", false, ""},
        KeyCase{"1 0 xʸ 1 2", "10^12", "1e+12", false, ""},
        KeyCase{"0 . 1 + 0 . 2", "0.1+0.2", "0.3", false, ""},
        KeyCase{"1 ÷ 3", "1÷3", "0.3333333333", false, ""},
        KeyCase{"0 ÷ 0", "0÷0", "Error", false, ""}));

// An operator typed after another replaces it, as in "5^" then "×" giving "5×", but "%" stays in
// front of "+" and a second "^" is appended. The preview leaves trailing operators out, so "5×"
// still shows 5. Backspace removes a function name together with its bracket in one step. After a
// result, "C" clears the input and keeps the history, while "AC" clears both.
INSTANTIATE_TEST_SUITE_P(
    Editing, ScientificKeysTest,
    ::testing::Values(
        KeyCase{"+", "", "", false, ""}, KeyCase{"%", "", "", false, ""},
        KeyCase{"5 xʸ ×", "5×", "5", false, ""}, KeyCase{"5 xʸ xʸ", "5^^", "5", false, ""},
        KeyCase{"5 + %", "5%", "5", false, ""}, KeyCase{"5 % +", "5%+", "5", false, ""},
        KeyCase{".", "0.", "0", false, ""}, KeyCase{"( .", "(0.", "", false, ""},
        KeyCase{"1 . 5 .", "1.5", "1.5", false, ""},
        KeyCase{"( 1 . 5 ) .", "(1.5).", "", false, ""}, KeyCase{"sin ⌫", "", "", false, ""},
        KeyCase{"1 + sin⁻¹ ⌫", "1+", "", false, ""}, KeyCase{"√x ⌫", "", "", false, ""},
        KeyCase{"lg ⌫", "", "", false, ""}, KeyCase{"2 ln ⌫", "2", "2", false, ""},
        KeyCase{"5 2nd", "5", "5", false, ""}, KeyCase{"1 + 2 = AC", "", "", false, ""},
        KeyCase{"1 + 2 = C", "", "", false, "1+2 | = 3"}));

// After "=" the result becomes the new expression: a digit replaces it, an operator continues from
// it, and a second "=" calculates it again and adds another history entry. "Error" is not
// calculated again, so "0 ÷ 0 = =" leaves one entry. An unfinished "5+" keeps its expression,
// shows "Error" and adds nothing to the history. Backspace leaves the result-shown mode on, which
// is why the 2 in the last row replaces "1e+1" instead of extending it.
INSTANTIATE_TEST_SUITE_P(
    Equals, ScientificKeysTest,
    ::testing::Values(KeyCase{"2 + 3 =", "5", "5", true, "2+3 | = 5"},
                      KeyCase{"2 + 3 = =", "5", "5", true, "2+3 | = 5 | 5 | = 5"},
                      KeyCase{"2 + 3 = 4", "4", "4", false, "2+3 | = 5"},
                      KeyCase{"2 + 3 = ×", "5×", "5", false, "2+3 | = 5"},
                      KeyCase{"2 + 3 = sin", "sin(", "", false, "2+3 | = 5"},
                      // The keys that append or wrap keep the result-shown mode.
                      KeyCase{"2 + 3 = x!", "5!", "120", true, "2+3 | = 5"},
                      KeyCase{"8 = 1/x", "(1/(8))", "0.125", true, "8 | = 8"},
                      KeyCase{"0 ÷ 0 =", "Error", "Error", true, "0÷0 | = Error"},
                      KeyCase{"0 ÷ 0 = =", "Error", "Error", true, "0÷0 | = Error"},
                      KeyCase{"0 ÷ 0 = +", "Error+", "Error", false, "0÷0 | = Error"},
                      KeyCase{"5 + =", "5+", "Error", true, ""},
                      // Results in exponent notation continue with the value shown.
                      KeyCase{"1 0 xʸ 1 2 = × 2 =", "2e+12", "2e+12", true,
                              "10^12 | = 1e+12 | 1e+12×2 | = 2e+12"},
                      KeyCase{"1 0 xʸ 1 2 = =", "1e+12", "1e+12", true,
                              "10^12 | = 1e+12 | 1e+12 | = 1e+12"},
                      KeyCase{"1 0 xʸ 1 2 = 1/x", "(1/(1e+12))", "1e-12", true, "10^12 | = 1e+12"},
                      KeyCase{"1 ÷ 3 0 0 0 0 0 0 0 0 0 0 0 = + 1", "3.3333333e-12+1", "1", false,
                              "1÷300000000000 | = 3.3333333e-12"},
                      KeyCase{"1 0 xʸ 1 2 = π", "1e+12π", "1e+13", true, "10^12 | = 1e+12"},
                      // Once a key edits the result text, its "e" is the constant again.
                      KeyCase{"1 0 xʸ 1 2 = ⌫", "1e+1", "13.7182818285", true, "10^12 | = 1e+12"},
                      KeyCase{"1 0 xʸ 1 2 = ⌫ 2", "2", "2", false, "10^12 | = 1e+12"}));

TEST(ScientificSwitchesTest, DegreeAndSecondFunctionFlipIndependently) {
    ScientificControllers calculator;
    QSignalSpy degree(&calculator, &ScientificControllers::isDegreeChanged);
    QSignalSpy second(&calculator, &ScientificControllers::isSecondFunctionChanged);
    QSignalSpy result(&calculator, &ScientificControllers::resultChanged);
    EXPECT_TRUE(calculator.isDegree());
    EXPECT_FALSE(calculator.isSecondFunction());

    press(calculator, "sin 9 0 )");
    EXPECT_EQ(calculator.result(), "1");
    // Remembers the signal count after typing, so the check after "2nd" sees only what that key
    // adds.
    const int previews = result.count();
    press(calculator, "2nd");
    EXPECT_TRUE(calculator.isSecondFunction());
    EXPECT_EQ(result.count(), previews);  // no preview for "2nd"
    press(calculator, "deg");             // radians: sin(90) recomputed
    EXPECT_FALSE(calculator.isDegree());
    EXPECT_EQ(calculator.result(), "0.8939966636");
    // AC clears the input but leaves both switches as they are; each switch changes only through
    // its own key.
    press(calculator, "AC");
    EXPECT_FALSE(calculator.isDegree());
    EXPECT_TRUE(calculator.isSecondFunction());
    // Second press of each switch key, which brings both back to their starting state and makes
    // two signals each.
    press(calculator, "deg 2nd");
    EXPECT_EQ(degree.count(), 2);
    EXPECT_EQ(second.count(), 2);
}

TEST(ScientificSignalsTest, NotifyOnlyOnRealChanges) {
    ScientificControllers calculator;
    QSignalSpy expression(&calculator, &ScientificControllers::expressionChanged);
    QSignalSpy result(&calculator, &ScientificControllers::resultChanged);
    QSignalSpy inserted(calculator.historyModel(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(calculator.historyModel(), &QAbstractItemModel::rowsRemoved);

    // The expression changes twice, to "4" and then "4.", but the preview stays 4 after the point,
    // so the result signals once.
    press(calculator, "+ 4 . .");  // "+" on an empty expression and a second point do nothing
    EXPECT_EQ(expression.count(), 2);
    EXPECT_EQ(result.count(), 1);
    press(calculator, "= =");  // each "=" appends a row (two lines) to the history
    ASSERT_EQ(inserted.count(), 2);
    // Argument 0 of rowsInserted is the parent index; mid(1) drops it and leaves the first and
    // last inserted row, here row 1 for the second "=".
    EXPECT_EQ(inserted[1].mid(1), (QVariantList{1, 1}));
    // C leaves the history rows alone and the first AC removes both in a single rowsRemoved
    // signal.
    press(calculator, "C AC AC");  // the second AC has nothing to clear
    EXPECT_EQ(removed.count(), 1);
}

TEST(ScientificLongInputTest, HundredThousandCharacterLabelIsHandled) {
    auto repeated = [](const char16_t* piece, int times) {
        QString text;
        for (int i = 0; i < times; ++i) {
            text += QStringView(piece);
        }
        return text;
    };
    // Each label is one long text handed over in a single click. In the first row 49999 ones plus
    // 12 make 50011. In the third, 10000 nested square roots bring 16 so close to 1 that the
    // double result shows as 1. The other rows have no preview, either because the text is
    // incomplete or empty of numbers, or because no displayable value comes out.
    struct {
        QString label;
        const char* preview;
    } const cases[] = {
        {repeated(u"1+", 49999) + repeated(u"12", 1), "50011"},
        {repeated(u"sin(", 25000), ""},
        {repeated(u"sqrt(", 10000) + repeated(u"16", 1) + repeated(u")", 10000), "1"},
        {repeated(u"5!", 50000), ""},
        {repeated(u"5", 99999) + repeated(u"!", 1), ""},
        {repeated(u"π", 100000), ""},
        {repeated(u"e", 100000), ""},
        {repeated(u"(", 50000) + repeated(u")", 50000), ""},
    };
    for (const auto& c : cases) {
        ScientificControllers calculator;
        calculator.onButtonClick(c.label);
        // The text must be kept whole even where no preview can be given.
        EXPECT_EQ(calculator.expression().size(), c.label.size());
        // The failure message carries only the first 12 characters, enough to tell the rows apart
        // without printing the entire label.
        EXPECT_EQ(calculator.result(), QString::fromUtf8(c.preview))
            << c.label.left(12).toStdString();
    }
}

}  // namespace
}  // namespace numbrix
