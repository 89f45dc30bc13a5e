// SPDX-License-Identifier: MIT
#include "app/view/currency/currency_math.h"

#include "numeric/number_text.h"

namespace numbrix {

QString convertedAmountText(double amount, double sourceRate, double targetRate) {
    const double dollars = amount / sourceRate;
    return QString::fromStdString(toFixedText(dollars * targetRate, 4));
}

namespace {

// Lower-case name and code of each table entry, made once: the picker filters
// on every change of its search text.
struct SearchKey {
    QString name;
    QString code;
};

const std::vector<SearchKey>& searchKeys() {
    static const std::vector<SearchKey> keys = [] {
        std::vector<SearchKey> built;
        for (const CurrencyUnit& currency : allCurrencies()) {
            built.push_back({currency.name.toLower(), currency.code.toLower()});
        }
        return built;
    }();
    return keys;
}

}  // namespace

std::vector<const CurrencyUnit*> filterCurrencies(const QString& query) {
    const auto& table = allCurrencies();
    const auto& keys = searchKeys();
    const QString needle = query.toLower();
    std::vector<const CurrencyUnit*> kept;
    kept.reserve(table.size());
    for (size_t i = 0; i < table.size(); ++i) {
        if (needle.isEmpty() || keys[i].name.contains(needle) || keys[i].code.contains(needle)) {
            kept.push_back(&table[i]);
        }
    }
    return kept;
}

}  // namespace numbrix
