// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <vector>

#include "app/view/currency/currency_unit.h"

namespace numbrix {

// `amount` of the source currency in the target currency, with four decimals.
// Divides by the source rate first, then multiplies by the target rate.
QString convertedAmountText(double amount, double sourceRate, double targetRate);

// The currencies, in table order, whose lower-case name or code contains the
// lower-case query; every currency for the empty query. The query is used as
// typed (not trimmed).
std::vector<const CurrencyUnit*> filterCurrencies(const QString& query);

}  // namespace numbrix
