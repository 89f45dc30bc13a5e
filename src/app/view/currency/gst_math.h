// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace numbrix {

struct GstResult {
    double total;    // price plus tax
    double halfGst;  // half the tax: the CGST and the SGST share
};

// Tax of `ratePercent` added on top of `amount` (the price before tax).
GstResult gstFor(double amount, int ratePercent);

// The display text of a GST value: "#,##0.########" in en_US ("1,180",
// "104.9895"); the infinities as "Infinity" and "-Infinity".
QString formatGst(double value);

}  // namespace numbrix
