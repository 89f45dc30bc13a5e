// SPDX-License-Identifier: MIT
#include "app/view/calculator/calculator_clipboard.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include "app/view/calculator/calculator_controller.h"
#include "app/view/calculator/pasted_keys.h"
#include "app/view/calculator/scientific_controllers.h"
#include "support/qt_application.h"
#include "support/qt_printers.h"

namespace numbrix {
namespace {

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

TEST_F(PastedText, TypesLikeTheKeysOnBothCalculators) {
    struct Case {
        const char* name;
        bool scientific;
        QString text;
        QString expression, result;
    };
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
        if (c.scientific) {
            ScientificControllers calculator;
            ASSERT_TRUE(typePastedText(calculator, c.text));
            EXPECT_EQ(calculator.expression(), c.expression);
            EXPECT_EQ(calculator.result(), c.result);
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
    QClipboard* clipboard = QGuiApplication::clipboard();
    ScientificControllers calculator;
    calculator.onButtonClick("4");

    clipboard->clear();
    EXPECT_FALSE(clipboardHasText());
    EXPECT_FALSE(pasteFromClipboard(&calculator));
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    clipboard->setImage(image);
    EXPECT_FALSE(pasteFromClipboard(&calculator));
    EXPECT_EQ(calculator.expression(), "4");

    QObject notACalculator;
    EXPECT_FALSE(copyToClipboard(&notACalculator));
    EXPECT_FALSE(copyToClipboard(nullptr));
    EXPECT_FALSE(pasteFromClipboard(nullptr));

    ASSERT_TRUE(copyToClipboard(&calculator));
    EXPECT_EQ(clipboard->text(), "4");
    ASSERT_TRUE(pasteFromClipboard(&calculator));
    EXPECT_EQ(calculator.expression(), "44");
}

}  // namespace
}  // namespace numbrix
