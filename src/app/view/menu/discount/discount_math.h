// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace numbrix {

struct DiscountResult {
    double finalPrice;  // price less the saving
    double saving;      // the amount taken off
};

// `percent` per cent off `price`; no range is enforced (above 100 the final
// price goes negative).
DiscountResult discountFor(double price, double percent);

// A result as the page shows it: rounded to a whole number, halves away from
// zero; the infinities as "Infinity" and "-Infinity".
QString formatDiscountValue(double value);

}  // namespace numbrix
