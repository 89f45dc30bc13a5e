// SPDX-License-Identifier: MIT
#include "app/view/menu/discount/discount_math.h"

#include "numeric/number_text.h"

namespace numbrix {

// Works out the saving first, then takes it from the price: 25 per cent of 80 saves 20 and leaves
// 60.
DiscountResult discountFor(double price, double percent) {
    const double saving = percent * price / 100.0;
    return DiscountResult{price - saving, saving};
}

QString formatDiscountValue(double value) {
    return QString::fromStdString(toFixedText(value, 0));
}

}  // namespace numbrix
