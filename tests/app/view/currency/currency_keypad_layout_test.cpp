// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/view/currency/currency_keypad_layout.h"

namespace numbrix {
namespace {

// Pins the geometry of the currency keypad, a grid of three columns and four rows beside a column
// of two side keys. currencyKeypadLayout works from the region's width and height alone. The table
// checks both sides of each step, spacing at height 300 and side column at width 600, as well as
// the lower limits; a second test covers regions without usable room.
struct Case {
    const char* name;
    double width;
    double height;
    double spacing;
    double sideWidth;
    double gridGap;
    double gridWidth;
    double cellRatio;
};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Inner box = region less 2 x 10. Ratio = ((G - 2s) / 3) / ((innerH - 3s) / 4).
const Case kCases[]{
    {"500x250 small steps", 500, 250, 8, 60, 14, 406, 130.0 / 51.5},
    {"height 299 keeps spacing 8", 500, 299, 8, 60, 14, 406, 130.0 / 63.75},
    {"height 300 gives spacing 12", 500, 300, 12, 60, 14, 406, (382.0 / 3) / 61},
    {"width 600 keeps the narrow column", 600, 250, 8, 60, 14, 506, (490.0 / 3) / 51.5},
    {"width 601 widens column and gap", 601, 250, 8, 72, 20, 489, (473.0 / 3) / 51.5},
    {"760x360 wide and tall", 760, 360, 12, 72, 20, 648, 208 / 76.0},
    {"narrow box keeps a 120 grid", 150, 250, 8, 60, 14, 120, (104.0 / 3) / 51.5},
    {"tall narrow box floors the ratio", 200, 360, 12, 60, 14, 120, 0.55},
};

// For 500x250 the inner box is 480x230. The grid gets 480 - 60 - 14 = 406, a cell is (406 - 16) /
// 3 = 130 wide and (230 - 24) / 4 = 51.5 high.
TEST(CurrencyKeypadLayout, StepsGridAndCellShapeFollowTheRegion) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const SideKeypadLayout layout = currencyKeypadLayout(c.width, c.height);
        EXPECT_EQ(layout.inset, 10);
        EXPECT_EQ(layout.spacing, c.spacing);
        EXPECT_EQ(layout.sideWidth, c.sideWidth);
        EXPECT_EQ(layout.gridGap, c.gridGap);
        EXPECT_EQ(layout.sideGap, 14);
        EXPECT_DOUBLE_EQ(layout.gridWidth, c.gridWidth);
        EXPECT_NEAR(layout.cellRatio, c.cellRatio, 1e-9);

        // Four rows of keys and the two side keys fit inside the inset.
        const double innerHeight = c.height - 20;
        EXPECT_DOUBLE_EQ(layout.cellWidth, (layout.gridWidth - 2 * layout.spacing) / 3);
        // The bound is one-sided because cells may be lower than the box allows: in the 200x360
        // case a 32 wide cell at ratio 0.55 is about 58 high, where 76 would fit.
        EXPECT_LE(4 * layout.cellHeight + 3 * layout.spacing, innerHeight + 1e-9);
        EXPECT_DOUBLE_EQ(2 * layout.sideKeyHeight + layout.sideGap, innerHeight);
    }
}

TEST(CurrencyKeypadLayout, RegionsWithoutRoomGiveEmptyCellsNotNaN) {
    // At 15 the two insets of 10 already exceed the region. Infinity counts as no room too, and
    // the grid keeps its minimum of 120.
    for (double size : {0.0, 15.0, -5.0, kNaN, std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(size);
        const SideKeypadLayout layout = currencyKeypadLayout(size, size);
        EXPECT_EQ(layout.gridWidth, 120);
        EXPECT_EQ(layout.cellHeight, 0);
        EXPECT_EQ(layout.sideKeyHeight, 0);
        EXPECT_FALSE(std::isnan(layout.cellRatio));
    }
}

}  // namespace
}  // namespace numbrix
