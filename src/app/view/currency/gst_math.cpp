// SPDX-License-Identifier: MIT
#include "app/view/currency/gst_math.h"

#include "numeric/number_text.h"

namespace numbrix {

// Adds a percentage tax to a price and halves that tax: 1000 at 18 gives 1180 and 90.
GstResult gstFor(double amount, int ratePercent) {
    const double gst = static_cast<double>(ratePercent) * amount / 100.0;
    return GstResult{amount + gst, gst / 2.0};
}

QString formatGst(double value) {
    return QString::fromStdString(decimalPatternText(value, true));
}

}  // namespace numbrix
