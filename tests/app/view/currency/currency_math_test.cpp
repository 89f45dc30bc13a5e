// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QStringList>

#include <limits>

#include "app/kit/typing_rule.h"
#include "app/view/currency/currency_math.h"

namespace numbrix {
namespace {

// Checks currency conversion and the currency search against the application's own table. rateOf
// feeds table rates into the conversion tests, and codesOf reduces search results to codes that
// can be compared in order. The rate lookup is dereferenced unchecked, so a code used in these
// tests must exist in the table.
double rateOf(const char* code) {
    return findCurrency(QString::fromLatin1(code))->rate;
}

struct ConversionCase {
    const char* amount;
    const char* from;
    const char* to;
    const char* expected;
};

TEST(CurrencyConversion, DividesBySourceThenMultipliesByTargetWithFourDecimals) {
    // The expected texts depend on the table rates and change with them. The two USD and EUR rows
    // are inverses: 0.8600 one way and 1 / 0.86 = 1.1628 back.
    const ConversionCase cases[]{
        {"1", "AUD", "BDT", "65.2695"},
        {"1", "AUD", "BRL", "2.9641"},
        {"1", "USD", "INR", "92.1700"},
        {"1", "USD", "EUR", "0.8600"},
        {"1", "EUR", "USD", "1.1628"},
        {"100", "BDT", "AUD", "1.5321"},
        {"100", "BDT", "BRL", "4.5413"},
        {"0", "AUD", "VND", "0.0000"},
        {"0.", "AUD", "VND", "0.0000"},
        {"12.5", "USD", "KWD", "3.8750"},
        // Not a number counts as 0.
        {"1e+", "AUD", "BDT", "0.0000"},
        {"", "AUD", "BDT", "0.0000"},
        // From 1e21 on, the fixed form turns exponential.
        {"1e21", "USD", "USD", "1e+21"},
    };
    for (const auto& c : cases) {
        const QString text = convertedAmountText(typedNumber(QString::fromLatin1(c.amount)),
                                                 rateOf(c.from), rateOf(c.to));
        EXPECT_EQ(text, c.expected) << c.amount << " " << c.from << "->" << c.to;
    }
}

TEST(CurrencyConversion, InfiniteAmountReadsInfinity) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(convertedAmountText(inf, 1.67, 109), "Infinity");
}

// Keeps the order of the list, so comparing the codes also checks the table order.
QStringList codesOf(const std::vector<const CurrencyUnit*>& list) {
    QStringList codes;
    for (const CurrencyUnit* currency : list) {
        codes.append(currency->code);
    }
    return codes;
}

TEST(CurrencyFilter, MatchesLowerCaseNameOrCodeInTableOrder) {
    struct Case {
        const char* query;
        QStringList expected;
    };
    // The query may match anywhere in a name or code. "us" finds USD by its code, but AUD and RUB
    // by their names. A space counts as part of the query: " dollar" needs one before the word,
    // and "dollar " finds nothing.
    const Case cases[]{
        {"dollar", {"AUD", "CAD", "HKD", "NZD", "SGD", "USD"}},
        {"DOL", {"AUD", "CAD", "HKD", "NZD", "SGD", "USD"}},
        {"EUR", {"EUR"}},
        {"kr", {"DKK", "NOK", "PKR", "KRW", "SEK"}},  // PKR and KRW by code
        {"us", {"AUD", "RUB", "USD"}},
        {"zz", {}},
        {" dollar", {"AUD", "CAD", "HKD", "NZD", "SGD", "USD"}},
        {"dollar ", {}},  // not trimmed
    };
    for (const auto& c : cases) {
        EXPECT_EQ(codesOf(filterCurrencies(QString::fromLatin1(c.query))), c.expected) << c.query;
    }
}

TEST(CurrencyFilter, EmptyKeepsAllAndSpaceKeepsEveryNameWithASpace) {
    // This count and the 32 below follow the size of the table, so adding a currency means
    // updating them. The difference of one is EUR, whose name has no space.
    EXPECT_EQ(filterCurrencies(QString()).size(), 33u);
    const QStringList spaced = codesOf(filterCurrencies(QStringLiteral(" ")));
    EXPECT_EQ(spaced.size(), 32);
    EXPECT_FALSE(spaced.contains("EUR"));
}

}  // namespace
}  // namespace numbrix
