// SPDX-License-Identifier: MIT
#include "app/view/currency/currency_keypad_layout.h"

#include <algorithm>
#include <cmath>

namespace numbrix {

namespace {

// Splits the keypad region into a three-column grid and a side column of two keys. Sizes are
// cleaned first, then the steps chosen, and the grid takes the width left over.
double finiteSize(double size) {
    return std::isfinite(size) ? std::max(0.0, size) : 0.0;
}

}  // namespace

SideKeypadLayout currencyKeypadLayout(double width, double height) {
    const double regionWidth = finiteSize(width);
    const double regionHeight = finiteSize(height);
    const bool tall = regionHeight >= 300;
    const bool wide = regionWidth > 600;

    SideKeypadLayout layout;
    layout.inset = kCurrencyKeypadInset;
    layout.spacing = tall ? 12 : 8;
    layout.sideWidth = wide ? 72 : 60;
    layout.gridGap = wide ? 20 : 14;
    layout.sideGap = 14;

    const double innerWidth = std::max(0.0, regionWidth - 2 * layout.inset);
    layout.height = std::max(0.0, regionHeight - 2 * layout.inset);
    // For a 360 by 300 region the inner box is 340 by 280, so the grid gets 340 - 60 - 14 = 266.
    // With spacing 12, rows are (280 - 36) / 4 = 61 high and side keys 133.
    layout.gridWidth =
        std::max(kSideKeypadMinGridWidth, innerWidth - layout.sideWidth - layout.gridGap);
    layout.cellWidth = std::max(0.0, (layout.gridWidth - 2 * layout.spacing) / 3);
    const double rowHeight = std::max(0.0, (layout.height - 3 * layout.spacing) / 4);
    shapeCells(layout.cellWidth, rowHeight, kSideKeypadMinCellRatio, layout.cellRatio,
               layout.cellHeight);
    layout.sideKeyHeight = std::max(0.0, (layout.height - layout.sideGap) / 2);
    return layout;
}

}  // namespace numbrix
