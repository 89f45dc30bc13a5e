// SPDX-License-Identifier: MIT
#include "view/currency/currency_math.h"

#include "number_text.h"

namespace numbrix {

double typedAmount(const QString& text) {
    return textToDouble(text.toStdString()).value_or(0.0);
}

QString convertedAmountText(double amount, double sourceRate, double targetRate) {
    const double dollars = amount / sourceRate;
    return QString::fromStdString(toFixedText(dollars * targetRate, 4));
}

std::vector<const CurrencyUnit*> filterCurrencies(const QString& query) {
    std::vector<const CurrencyUnit*> kept;
    const QString needle = query.toLower();
    for (const CurrencyUnit& currency : allCurrencies()) {
        if (needle.isEmpty() || currency.name.toLower().contains(needle) ||
            currency.code.toLower().contains(needle)) {
            kept.push_back(&currency);
        }
    }
    return kept;
}

}  // namespace numbrix
