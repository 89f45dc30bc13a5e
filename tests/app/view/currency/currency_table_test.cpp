// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QSet>

#include <vector>

#include "app/view/currency/currency_unit.h"

namespace numbrix {
namespace {

// Pins the fixed currency table: its size, order, code format, symbols and rates. The order
// matters beyond looks, as the picker and its filter keep it. findCurrency must return the table's
// own entry for an exact code, so adding or moving a currency means updating the counts and
// positions here.
TEST(CurrencyTable, HoldsThirtyThreeUniqueCodesInPickerOrder) {
    const auto& table = allCurrencies();
    ASSERT_EQ(table.size(), 33u);
    // Alphabetical by name: the picker shows them in this order.
    for (size_t i = 1; i < table.size(); ++i) {
        // Strictly less also rules out two equal names.
        EXPECT_LT(table[i - 1].name, table[i].name) << i;
    }
    QSet<QString> codes;
    for (const CurrencyUnit& currency : table) {
        EXPECT_EQ(currency.code.size(), 3);
        EXPECT_EQ(currency.code, currency.code.toUpper());
        // Converting divides by the source currency's rate, so a zero would break it.
        EXPECT_GT(currency.rate, 0.0) << currency.code.toStdString();
        codes.insert(currency.code);
    }
    EXPECT_EQ(codes.size(), 33);
    EXPECT_EQ(table.front().code, "AUD");
    EXPECT_EQ(table.back().code, "VND");
}

struct SymbolCase {
    const char* code;
    std::vector<char32_t> codePoints;
    double rate;
};

// Every symbol that is not plain ASCII, by code point, so a wrong look-alike
// character (a Yen for a Yuan sign, a Latin R$ for a Rial) is caught.
TEST(CurrencyTable, SymbolsAreExactlyTheListedCodePoints) {
    // Symbols do not identify a currency: CNY and JPY share one, as do QAR and SAR. The Arabic
    // ones are listed in stored order, whatever direction they are drawn in.
    const std::vector<SymbolCase> cases{
        {"BDT", {0x09F3}, 109},
        {"GBP", {0x00A3}, 0.74},
        {"CNY", {0x00A5}, 7.23},
        {"EUR", {0x20AC}, 0.86},
        {"INR", {0x20B9}, 92.17},
        {"JPY", {0x00A5}, 151.2},
        {"KWD", {0x062F, 0x002E, 0x0643}, 0.31},
        {"OMR", {0x0631, 0x002E, 0x0639, 0x002E}, 0.38},
        {"PKR", {0x20A8}, 279},
        {"PHP", {0x20B1}, 56.1},
        {"QAR", {0xFDFC}, 3.64},
        {"RUB", {0x20BD}, 92},
        {"SAR", {0xFDFC}, 3.75},
        {"KRW", {0x20A9}, 1340},
        {"THB", {0x0E3F}, 36.2},
        {"TRY", {0x20BA}, 32.1},
        {"AED", {0x062F, 0x002E, 0x0625}, 3.67},
        {"VND", {0x20AB}, 24600},
        {"BRL", {'R', '$'}, 4.95},
        {"CHF", {'C', 'H', 'F'}, 0.85},
        {"USD", {'$'}, 1},
        {"IDR", {'R', 'p'}, 15600},
    };
    for (const auto& c : cases) {
        const CurrencyUnit* currency = findCurrency(QString::fromLatin1(c.code));
        ASSERT_NE(currency, nullptr) << c.code;
        // Works on whole code points, so a character outside the basic plane would count as one.
        const auto actual = currency->symbol.toUcs4();
        EXPECT_EQ(std::vector<char32_t>(actual.begin(), actual.end()), c.codePoints) << c.code;
        EXPECT_EQ(currency->rate, c.rate) << c.code;
    }
}

TEST(CurrencyTable, FindsByExactCodeOnly) {
    // Comparing addresses shows that the result points into the table and is no copy. Index 7 is
    // Euro's place by name, so a currency sorted before it shifts this number.
    EXPECT_EQ(findCurrency("EUR"), &allCurrencies()[7]);
    EXPECT_EQ(findCurrency("eur"), nullptr);
    EXPECT_EQ(findCurrency(""), nullptr);
}

}  // namespace
}  // namespace numbrix
