// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <vector>

namespace numbrix {

// One currency of the built-in rates table. Records are compared by identity:
// every row and picker entry points into the one table.
struct CurrencyUnit {
    QString name;    // English name, shown under the amount and in the picker
    QString code;    // ISO 4217 code, upper-case ASCII
    double rate;     // units of this currency per US dollar
    QString symbol;  // sign shown in front of the amount
};

// The 33 currencies, alphabetical by name: the picker's order.
const std::vector<CurrencyUnit>& allCurrencies();

// The record with exactly this code, or nullptr.
const CurrencyUnit* findCurrency(const QString& code);

}  // namespace numbrix
