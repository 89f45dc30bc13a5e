// SPDX-License-Identifier: MIT
#include "app/view/calculator/pasted_keys.h"

#include <gtest/gtest.h>

#include "support/qt_printers.h"

namespace numbrix {
namespace {

// Checks how pasted text becomes a list of calculator key labels. Each table row pairs a text and
// a calculator kind with the labels expected from pastedKeyLabels, and one parameterized test
// compares them; a second test covers the length limit. An empty list and an empty optional are
// different outcomes: the first means that no character had a key, the second that the whole text
// was refused.
struct PasteCase {
    const char* name;
    QString text;
    CalculatorKind kind;
    QStringList labels;
};

class PastedKeyLabels : public ::testing::TestWithParam<PasteCase> {};

TEST_P(PastedKeyLabels, TypesOnlyWhatTheKeysCanType) {
    const PasteCase& c = GetParam();
    const std::optional<QStringList> labels = pastedKeyLabels(c.text, c.kind);
    // Must stop the test here, because the next check dereferences the optional.
    ASSERT_TRUE(labels.has_value());
    EXPECT_EQ(*labels, c.labels);
}

using K = CalculatorKind;
INSTANTIATE_TEST_SUITE_P(
    Texts, PastedKeyLabels,
    ::testing::Values(
        PasteCase{"plain", "12.5+3", K::standard, {"1", "2", ".", "5", "+", "3"}},
        PasteCase{
            "ascii_operators", "8*2/4-1%", K::standard, {"8", "×", "2", "÷", "4", "-", "1", "%"}},
        PasteCase{"unicode_operators", "6×7÷3", K::standard, {"6", "×", "7", "÷", "3"}},
        PasteCase{"mixed_text_skipped",
                  "Total: 1,250 = 2 x 625!\n",
                  K::standard,
                  {"1", "2", "5", "0", "2", "6", "2", "5"}},
        PasteCase{"brackets_and_power_standard", "(2+3)^2", K::standard, {"2", "+", "3", "2"}},
        PasteCase{"brackets_and_power_scientific",
                  "(2+3)^2",
                  K::scientific,
                  {"(", "2", "+", "3", ")", "xʸ", "2"}},
        PasteCase{"non_latin_digits_skipped", QString::fromUtf8("٣+𝟙1"), K::standard, {"+", "1"}},
        PasteCase{"empty", "", K::scientific, {}},
        PasteCase{"nothing_usable", "hello", K::scientific, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PastedKeyLabelsLength, RefusesTextsLongerThanTheLimitWhole) {
    const QString atLimit(kMaxPastedCharacters, QLatin1Char('7'));
    ASSERT_TRUE(pastedKeyLabels(atLimit, CalculatorKind::standard).has_value());
    EXPECT_EQ(pastedKeyLabels(atLimit, CalculatorKind::standard)->size(), kMaxPastedCharacters);
    EXPECT_FALSE(pastedKeyLabels(atLimit + "7", CalculatorKind::standard).has_value());
    EXPECT_FALSE(
        pastedKeyLabels(QString(1000000, QLatin1Char('1')), CalculatorKind::standard).has_value());
    // The limit counts characters: 10 000 characters outside the BMP fit.
    QString wide;
    // Each piece is one character but two UTF-16 units, so the finished text has a size() of twice
    // kMaxPastedCharacters; a limit on size() would refuse it.
    for (int i = 0; i < kMaxPastedCharacters; ++i) {
        wide += QString::fromUtf8("𝟙");
    }
    ASSERT_TRUE(pastedKeyLabels(wide, CalculatorKind::standard).has_value());
    // This digit form has no key, so the text is accepted and still yields no labels.
    EXPECT_TRUE(pastedKeyLabels(wide, CalculatorKind::standard)->isEmpty());
    EXPECT_FALSE(pastedKeyLabels(wide + "1", CalculatorKind::standard).has_value());
}

}  // namespace
}  // namespace numbrix
