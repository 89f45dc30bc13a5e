// SPDX-License-Identifier: MIT
#include "app/view/calculator/spoken_calculation.h"

#include <gtest/gtest.h>

#include "support/qt_printers.h"

namespace numbrix {
namespace {

// Checks the wording that turns calculator text into speech. spokenExpression replaces signs and
// function names with words, spokenCalculation joins an expression and its value with "equals",
// and resultAnnouncement words a value alone. The same number rules show in all three: a leading
// minus, an exponent and NaN are put into words.
TEST(SpokenExpression, OperatorsAndFunctionsAreWords) {
    struct Case {
        const char* shown;
        const char* spoken;
    };
    // An "e" followed by a sign and digits after a number is an exponent, so the "+" in "1.5e+20"
    // is not read as "plus". In "2e" nothing follows, and the letter is read by itself.
    const Case cases[] = {
        {"12×3+4", "12 times 3 plus 4"},
        {"10÷4-1", "10 divided by 4 minus 1"},
        {"7*2/3", "7 times 2 divided by 3"},  // typed forms read like the keys
        {"50%", "50 percent"},
        {"sqrt(2)^3", "square root open parenthesis 2 close parenthesis to the power of 3"},
        {"asin(0.5)", "inverse sine open parenthesis 0.5 close parenthesis"},
        {"ln(e)+log(π)",
         "natural logarithm open parenthesis e close parenthesis plus common "
         "logarithm open parenthesis pi close parenthesis"},
        {"5!", "5 factorial"},
        {"2e", "2 e"},  // the constant e, not an exponent
        {"1.5e+20×2", "1.5 times 10 to the power of 20 times 2"},
        {"4e-7", "4 times 10 to the power of minus 7"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(spokenExpression(QString::fromUtf8(c.shown)), QString::fromUtf8(c.spoken))
            << c.shown;
    }
}

TEST(SpokenExpression, LongInputIsReadWithoutFailing) {
    const QString open(100000, u'(');
    // Counting the phrase shows that no bracket was dropped, without spelling out the long
    // expected text.
    EXPECT_EQ(spokenExpression(open).count(QStringLiteral("open parenthesis")), 100000);
    const QString digits(100000, u'9');
    // Digits of one number must stay together, with no spaces put between them.
    EXPECT_EQ(spokenExpression(digits), digits);
}

TEST(SpokenCalculation, AFinishedCalculationIsOneSentence) {
    struct Case {
        const char* expression;
        const char* value;
        const char* spoken;
    };
    // The minus of a negative value uses the same word as subtraction, so "2-9" with "-7" has
    // "minus" on both sides of "equals". Infinity is kept as written, while NaN becomes "not a
    // number".
    const Case cases[] = {
        {"12×3+4", "40", "12 times 3 plus 4 equals 40"},
        {"2-9", "-7", "2 minus 9 equals minus 7"},
        {"1÷0", "Infinity", "1 divided by 0 equals Infinity"},
        {"sqrt(-1)", "NaN",
         "square root open parenthesis minus 1 close parenthesis equals not a "
         "number"},
        {"9^20", "1.2157665459056929e+19",
         "9 to the power of 20 equals 1.2157665459056929 times 10 to the power of 19"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(spokenCalculation(QString::fromUtf8(c.expression), QString::fromUtf8(c.value)),
                  QString::fromUtf8(c.spoken))
            << c.expression;
    }
}

TEST(ResultAnnouncement, EqualsTheValueOrError) {
    struct Case {
        const char* value;
        const char* said;
    };
    // "Error" is the one value here that is said without "equals" in front.
    const Case cases[] = {
        {"4", "equals 4"},
        {"-0.5", "equals minus 0.5"},
        {"NaN", "equals not a number"},
        {"2.5e-8", "equals 2.5 times 10 to the power of minus 8"},
        {"Error", "Error"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(resultAnnouncement(QString::fromUtf8(c.value)), QString::fromUtf8(c.said))
            << c.value;
    }
}

}  // namespace
}  // namespace numbrix
