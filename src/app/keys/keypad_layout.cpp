// SPDX-License-Identifier: MIT
#include "app/keys/keypad_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace numbrix {

// Turns a box size and a set of rules into sizes for keypad cells. sideKeypadLayout() and
// keyGridLayout() first take the gaps off the box and divide the rest into columns and rows, then
// both leave the final cell shape to shapeCells(). keypadHeight() works apart from them and picks
// a height from the body's. Differences are held at zero or above, so a box smaller than its gaps
// gives empty cells and not negative ones.
void shapeCells(double cellWidth, double rowHeight, double minRatio, double& ratio,
                double& cellHeight) {
    if (rowHeight <= 0) {
        ratio = std::numeric_limits<double>::infinity();
        cellHeight = 0;
        return;
    }
    // A cell 44 wide in a row 100 high has ratio 0.44; with a minimum of 0.55 the height becomes
    // 44 / 0.55 = 80.
    ratio = std::max(minRatio, cellWidth / rowHeight);
    cellHeight = cellWidth / ratio;
}

SideKeypadLayout sideKeypadLayout(double width, double height, double windowWidth,
                                  const SideKeypadRules& rules) {
    SideKeypadLayout layout;
    layout.compact = std::isfinite(height) && height < rules.compactBelow;
    layout.sideWidth = layout.compact ? rules.compactSideWidth : rules.sideWidth;
    layout.spacing = layout.compact ? rules.compactSpacing : rules.spacing;
    layout.sideGap = layout.compact ? rules.compactSideGap : rules.sideGap;
    layout.gridGap = kSideKeypadGap;
    layout.height = std::isfinite(height) ? std::max(0.0, height) : kSideKeypadUnboundedHeight;
    const double boxWidth = std::isfinite(width) ? width : windowWidth;

    layout.gridWidth =
        std::max(kSideKeypadMinGridWidth, boxWidth - layout.sideWidth - layout.gridGap);
    // Three columns have two gaps between them. A 362 x 258 box under the common rules is compact:
    // the grid is 362 - 52 - 10 = 300 wide, a cell (300 - 12) / 3 = 96, a row (258 - 18) / 4 = 60.
    layout.cellWidth = std::max(0.0, (layout.gridWidth - 2 * layout.spacing) / 3);
    const double rowHeight = std::max(0.0, (layout.height - 3 * layout.spacing) / 4);
    shapeCells(layout.cellWidth, rowHeight, kSideKeypadMinCellRatio, layout.cellRatio,
               layout.cellHeight);

    // At least one key, so the division below cannot be by zero.
    const int keys = std::max(1, rules.sideKeys);
    layout.sideKeyHeight = std::max(0.0, (layout.height - (keys - 1) * layout.sideGap) / keys);
    return layout;
}

KeyGridLayout keyGridLayout(double width, double height, const KeyGridRules& rules) {
    KeyGridLayout layout;
    // Unlike in sideKeypadLayout(), an unbounded side counts as zero here.
    const double boxWidth = std::isfinite(width) ? std::max(0.0, width) : 0.0;
    const double boxHeight = std::isfinite(height) ? std::max(0.0, height) : 0.0;
    const int columns = std::max(1, rules.columns);
    const int rows = std::max(1, rules.rows);
    layout.gap = boxHeight >= rules.wideGapFrom ? rules.wideGap : rules.narrowGap;
    layout.cellWidth = std::max(0.0, (boxWidth - (columns - 1) * layout.gap) / columns);
    const double rowHeight = std::max(0.0, (boxHeight - (rows - 1) * layout.gap) / rows);
    shapeCells(layout.cellWidth, rowHeight, rules.minCellRatio, layout.cellRatio,
               layout.cellHeight);
    return layout;
}

double keypadHeight(double bodyHeight, const KeypadHeightRule& rule) {
    // A body of 500 gives 0.46 * 500 = 230 under the converters' rule, 400 gives 184 and is raised
    // to 220, and an unbounded one takes the maximum.
    const double share = std::isfinite(bodyHeight) ? rule.share * bodyHeight : rule.maximum;
    return std::clamp(share, rule.minimum, rule.maximum);
}

}  // namespace numbrix
