// SPDX-License-Identifier: MIT
#include "app/view/calculator/calculator_clipboard.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QSignalSpy>

#include <memory>

#include "app/view/calculator/calculator_controller.h"
#include "app/view/calculator/pasted_keys.h"
#include "app/view/calculator/scientific_controllers.h"
#include "support/qt_application.h"
#include "support/qt_printers.h"

namespace numbrix {
namespace {

// The cases fix an order of choice: the result if there is one, else the expression, else "0".
// Error and Infinity count as results and are copied like numbers.
TEST(CopiedText, TheResultAsShownElseTheExpression) {
    struct Case {
        QString expression, result, copied;
    };
    const Case cases[] = {
        {"12×3", "36", "36"},  // the live preview, without its "= "
        {"36", "36", "36"},    // after "="
        {"2+", "", "2+"},      // no result yet
        {"", "", "0"},         // an empty display shows 0
        {"1÷0", "Infinity", "Infinity"},
        {"sin(", "Error", "Error"},  // what the scientific display shows
        {"0.1+0.2", "0.30000000000000004", "0.30000000000000004"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(copiedText(c.expression, c.result), c.copied) << c.expression.toStdString();
    }
}

class PastedText : public test::QtApplicationTest {};

// Pasted text is filtered down to the keys the calculator has, and each case gives the expression
// and live result that must follow.
TEST_F(PastedText, TypesLikeTheKeysOnBothCalculators) {
    struct Case {
        const char* name;
        bool scientific;
        QString text;
        QString expression, result;
    };
    // In the second case the letters, the colon and the spaces drop out, leaving 8÷2×3. with its
    // trailing point; 8÷2 is 4 and times 3 is 12. The same brackets are dropped on the standard
    // calculator and kept on the scientific one, where (2+3)^2 gives 25.
    const Case cases[] = {
        {"ascii operators", false, "12*3", "12×3", "36"},
        {"unicode operators and noise", false, "Total: 8 ÷ 2 ×3.", "8÷2×3.", "12"},
        {"equals is not a key of the paste", false, "2+2=", "2+2", "4"},
        {"brackets are skipped on the standard calculator", false, "(2+3)", "2+3", "5"},
        {"brackets and power on the scientific calculator", true, "(2+3)^2", "(2+3)^2", "25"},
        {"spaces and a minus sign", true, " 7 - 2 ", "7-2", "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds its own calculator, so nothing typed in one case reaches the next.
        if (c.scientific) {
            ScientificControllers calculator;
            ASSERT_TRUE(typePastedText(calculator, c.text));
            EXPECT_EQ(calculator.expression(), c.expression);
            EXPECT_EQ(calculator.result(), c.result);
            // A paste does not press "=", so the value is still a live preview and not a shown
            // result.
            EXPECT_FALSE(calculator.resultShown());
        } else {
            CalculatorController calculator;
            ASSERT_TRUE(typePastedText(calculator, c.text));
            EXPECT_EQ(calculator.expression(), c.expression);
            EXPECT_EQ(calculator.result(), c.result);
            EXPECT_FALSE(calculator.resultShown());
        }
    }
}

// Returns the calculator through its base type, so the tests below can run the same steps on both
// kinds.
std::unique_ptr<Calculator> makeCalculator(bool scientific) {
    if (scientific) {
        return std::make_unique<ScientificControllers>();
    }
    return std::make_unique<CalculatorController>();
}

// A paste is one change on screen, but it must leave the calculator exactly
// as its keys pressed one by one would: the expression, the live preview
// (which the standard calculator keeps from the last text that had one) and
// whether a result is shown, whatever was on the display before.
TEST_F(PastedText, LeavesTheCalculatorAsTheKeysOneByOne) {
    // No expected texts are listed: a second calculator, keyed by hand, supplies them. A case
    // needs only the state before the paste and the text.
    struct Case {
        const char* name;
        bool scientific;
        QStringList before;  // keys pressed first
        QString text;
    };
    // The cases gather inputs where one key changes what an earlier one left: operators in a row,
    // repeated points, leading zeros, and keys that follow "=". For example 6 × 7 = leaves 42 as a
    // shown result, and the paste then begins with either a digit or an operator.
    const Case cases[] = {
        {"trailing operators keep the preview before them", false, {}, "12+3×-"},
        {"a zero the next digit replaces", false, {}, "0072.5"},
        {"a second point and percent", false, {"4"}, "1.2.3%+.5%"},
        {"after a result, a digit starts again", false, {"6", "×", "7", "="}, "89"},
        {"after a result, an operator continues it", false, {"6", "×", "7", "="}, "+1-"},
        {"an infinite result continued", false, {"1", "÷", "0", "="}, "+5-3"},
        {"operators only", false, {}, "+-×÷%"},
        {"scientific: an open bracket has no preview", true, {}, "(2+3"},
        {"scientific: a trailing power keeps the preview before it", true, {}, "2^"},
        {"scientific: operators replace each other", true, {"9"}, "+-*2)"},
        {"scientific: an operator continues a result", true, {"2", "xʸ", "1", "0", "="}, "^2+"},
        {"scientific: an infinite result continued", true, {"1", "÷", "0", "="}, "+5"},
        {"scientific: a digit after a result", true, {"3", "="}, "(4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<Calculator> pasted = makeCalculator(c.scientific);
        const std::unique_ptr<Calculator> keyed = makeCalculator(c.scientific);
        // Both calculators get the same first keys, so any difference found later comes from the
        // paste.
        for (const QString& key : c.before) {
            pasted->onButtonClick(key);
            keyed->onButtonClick(key);
        }
        ASSERT_TRUE(typePastedText(*pasted, c.text));
        // The labels are worked out for the calculator's kind, since the two kinds do not accept
        // the same keys. They come as an optional, which must hold a value before the loop reads
        // it.
        const std::optional<QStringList> labels = pastedKeyLabels(c.text, keyed->kind());
        ASSERT_TRUE(labels);
        for (const QString& label : *labels) {
            keyed->onButtonClick(label);
        }
        // Expression and result alone would not be enough: whether a result is shown decides how
        // the next key acts, and the clear label is on screen as well.
        EXPECT_EQ(pasted->expression(), keyed->expression());
        EXPECT_EQ(pasted->result(), keyed->result());
        EXPECT_EQ(pasted->resultShown(), keyed->resultShown());
        EXPECT_EQ(pasted->clearLabel(), keyed->clearLabel());
    }
}

// The display lays its texts out again for every change it hears of: a
// paste that told it of every key would cost the square of its length.
TEST_F(PastedText, NotifiesEachChangeOnce) {
    for (const bool scientific : {false, true}) {
        SCOPED_TRACE(scientific ? "scientific" : "standard");
        const std::unique_ptr<Calculator> calculator = makeCalculator(scientific);
        // The spies are attached after construction and before the paste, so they count only the
        // signals the paste causes.
        QSignalSpy expression(calculator.get(), &Calculator::expressionChanged);
        QSignalSpy result(calculator.get(), &Calculator::resultChanged);
        QSignalSpy clearLabel(calculator.get(), &Calculator::clearLabelChanged);
        // The text is 2000 sevens and "+1", 2002 keys in all. One signal per key would show up as
        // thousands where a single one is expected.
        ASSERT_TRUE(typePastedText(*calculator, QString(2000, QLatin1Char('7')) + "+1"));
        EXPECT_EQ(expression.count(), 1);
        EXPECT_EQ(result.count(), 1);
        EXPECT_EQ(clearLabel.count(), 1);  // "AC" to "C"
        EXPECT_EQ(calculator->expression().size(), 2002);

        // Nothing to type: nothing heard.
        expression.clear();
        // The counts start again from zero for the second paste. The clear label's spy is not
        // looked at again and keeps its count.
        result.clear();
        // Text without a single key is still accepted: true means the paste was not refused, not
        // that something was typed.
        ASSERT_TRUE(typePastedText(*calculator, QStringLiteral("abc")));
        EXPECT_EQ(expression.count(), 0);
        EXPECT_EQ(result.count(), 0);
    }
}

// Checks both sides of the limit: exactly kMaxPastedCharacters is typed without a signal, and one
// character more returns false and emits pasteRefused once.
TEST_F(PastedText, ATooLongTextIsRefusedAloud) {
    CalculatorController calculator;
    QSignalSpy refused(&calculator, &Calculator::pasteRefused);
    ASSERT_TRUE(typePastedText(calculator, QString(kMaxPastedCharacters, QLatin1Char('1'))));
    EXPECT_EQ(refused.count(), 0);
    EXPECT_FALSE(typePastedText(calculator, QString(kMaxPastedCharacters + 1, QLatin1Char('1'))));
    EXPECT_EQ(refused.count(), 1);
}

// A refusal must come before any key is typed, or the first part of the text would be left behind
// the 7. The second text is far over the limit and made of operators only, which would also change
// the expression if they got through.
TEST_F(PastedText, ATooLongTextChangesNothing) {
    CalculatorController calculator;
    calculator.onButtonClick("7");
    EXPECT_FALSE(typePastedText(calculator, QString(kMaxPastedCharacters + 1, QLatin1Char('1'))));
    EXPECT_FALSE(typePastedText(calculator, QString(1000000, QLatin1Char('+'))));
    EXPECT_EQ(calculator.expression(), "7");
    EXPECT_EQ(calculator.result(), "7");
    EXPECT_TRUE(calculator.history().isEmpty());
}

// Through the application's real clipboard.
TEST_F(PastedText, ClipboardWithoutTextChangesNothing) {
    // The clipboard belongs to the whole application, not to this test, so it is emptied below
    // before anything is expected of it. The 4 typed first gives a failed paste something it could
    // spoil.
    QClipboard* clipboard = QGuiApplication::clipboard();
    ScientificControllers calculator;
    calculator.onButtonClick("4");

    clipboard->clear();
    EXPECT_FALSE(clipboardHasText());
    EXPECT_FALSE(pasteFromClipboard(&calculator));
    // An image makes the clipboard hold something that is not text, a different case from an empty
    // one.
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    clipboard->setImage(image);
    EXPECT_FALSE(pasteFromClipboard(&calculator));
    EXPECT_EQ(calculator.expression(), "4");

    // Copy and paste accept any QObject pointer, so an object that is no calculator, and null,
    // must be answered with false.
    QObject notACalculator;
    EXPECT_FALSE(copyToClipboard(&notACalculator));
    EXPECT_FALSE(copyToClipboard(nullptr));
    EXPECT_FALSE(pasteFromClipboard(nullptr));

    // The copy replaces the image with the text "4". Pasting it back types after the 4 already
    // there and gives 44, which shows that a paste adds to the expression and does not replace it.
    ASSERT_TRUE(copyToClipboard(&calculator));
    EXPECT_EQ(clipboard->text(), "4");
    ASSERT_TRUE(pasteFromClipboard(&calculator));
    EXPECT_EQ(calculator.expression(), "44");
}

}  // namespace
}  // namespace numbrix
