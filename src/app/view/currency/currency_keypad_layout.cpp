// SPDX-License-Identifier: MIT
#include "app/view/currency/currency_keypad_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace numbrix {

namespace {

double finiteSize(double size) {
    return std::isfinite(size) ? std::max(0.0, size) : 0.0;
}

}  // namespace

CurrencyKeypadLayout currencyKeypadLayout(double width, double height) {
    const double regionWidth = finiteSize(width);
    const double regionHeight = finiteSize(height);
    const bool tall = regionHeight >= 300;
    const bool wide = regionWidth > 600;

    CurrencyKeypadLayout layout;
    layout.inset = kCurrencyKeypadInset;
    layout.spacing = tall ? 12 : 8;
    layout.sideWidth = wide ? 72 : 60;
    layout.gridGap = wide ? 20 : 14;

    const double innerWidth = std::max(0.0, regionWidth - 2 * layout.inset);
    const double innerHeight = std::max(0.0, regionHeight - 2 * layout.inset);
    layout.gridWidth =
        std::max(kCurrencyKeypadMinGridWidth, innerWidth - layout.sideWidth - layout.gridGap);
    layout.cellWidth = std::max(0.0, (layout.gridWidth - 2 * layout.spacing) / 3);
    const double rowHeight = (innerHeight - 3 * layout.spacing) / 4;
    if (rowHeight > 0) {
        layout.cellRatio = std::max(kCurrencyKeypadMinCellRatio, layout.cellWidth / rowHeight);
        layout.cellHeight = layout.cellWidth / layout.cellRatio;
    } else {
        layout.cellRatio = std::numeric_limits<double>::infinity();
        layout.cellHeight = 0;
    }
    layout.sideKeyHeight = std::max(0.0, (innerHeight - layout.sideGap) / 2);
    return layout;
}

}  // namespace numbrix
