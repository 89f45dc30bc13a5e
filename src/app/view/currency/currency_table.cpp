// SPDX-License-Identifier: MIT
#include "app/view/currency/currency_unit.h"

namespace numbrix {
namespace {

// Holds the built-in currency rates and hands out pointers to its records. The table is built on
// first use and then only read, so rows, picker entries and lookups can share and compare
// addresses.
CurrencyUnit unit(const char* code, const char* name, const char* utf8Symbol, double rate) {
    // The initializer follows the field order of the struct, not the parameter order. Swapped name
    // and code would still compile, as both are strings.
    return CurrencyUnit{QString::fromUtf8(name), QString::fromLatin1(code), rate,
                        QString::fromUtf8(utf8Symbol)};
}

// The order matters beyond the picker, since the converter starts with the first three entries.
// Rates must not be zero because conversion divides by the source rate: 1 EUR in JPY is 1 / 0.86 *
// 151.2, about 175.8140.
std::vector<CurrencyUnit> buildTable() {
    // Symbols outside ASCII are spelled as code points so the exact characters
    // survive any editor or code page.
    return {
        unit("AUD", "Australian Dollar", "$", 1.67),
        unit("BDT", "Bangladeshi Taka", "\u09F3", 109),
        unit("BRL", "Brazilian Real", "R$", 4.95),
        unit("GBP", "British Pound Sterling", "\u00A3", 0.74),
        unit("CAD", "Canadian Dollar", "$", 1.51),
        unit("CNY", "Chinese Yuan", "\u00A5", 7.23),
        unit("DKK", "Danish Krone", "kr", 6.42),
        unit("EUR", "Euro", "\u20AC", 0.86),
        unit("HKD", "Hong Kong Dollar", "$", 7.82),
        unit("INR", "Indian Rupee", "\u20B9", 92.17),
        unit("IDR", "Indonesian Rupiah", "Rp", 15600),
        unit("JPY", "Japanese Yen", "\u00A5", 151.2),
        unit("KWD", "Kuwaiti Dinar", "\u062F.\u0643", 0.31),
        unit("MYR", "Malaysian Ringgit", "RM", 4.75),
        unit("MXN", "Mexican Peso", "$", 17.1),
        unit("NZD", "New Zealand Dollar", "$", 1.78),
        unit("NOK", "Norwegian Krone", "kr", 10.5),
        unit("OMR", "Omani Rial", "\u0631.\u0639.", 0.38),
        unit("PKR", "Pakistani Rupee", "\u20A8", 279),
        unit("PHP", "Philippine Peso", "\u20B1", 56.1),
        unit("QAR", "Qatari Riyal", "\uFDFC", 3.64),
        unit("RUB", "Russian Ruble", "\u20BD", 92),
        unit("SAR", "Saudi Riyal", "\uFDFC", 3.75),
        unit("SGD", "Singapore Dollar", "$", 1.49),
        unit("ZAR", "South African Rand", "R", 18.4),
        unit("KRW", "South Korean Won", "\u20A9", 1340),
        unit("SEK", "Swedish Krona", "kr", 10.6),
        unit("CHF", "Swiss Franc", "CHF", 0.85),
        unit("THB", "Thai Baht", "\u0E3F", 36.2),
        unit("TRY", "Turkish Lira", "\u20BA", 32.1),
        unit("AED", "UAE Dirham", "\u062F.\u0625", 3.67),
        unit("USD", "United States Dollar", "$", 1),
        unit("VND", "Vietnamese Dong", "\u20AB", 24600),
    };
}

}  // namespace

const std::vector<CurrencyUnit>& allCurrencies() {
    // A function-local static is initialized once, even with concurrent first calls. The vector is
    // const, so its elements never move while the program runs.
    static const std::vector<CurrencyUnit> table = buildTable();
    return table;
}

// The comparison is case-sensitive, so "usd" finds nothing.
const CurrencyUnit* findCurrency(const QString& code) {
    for (const CurrencyUnit& currency : allCurrencies()) {
        if (currency.code == code) {
            return &currency;
        }
    }
    return nullptr;
}

}  // namespace numbrix
