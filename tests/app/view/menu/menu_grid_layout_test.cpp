// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstddef>

#include "app/view/menu/menu_grid_layout.h"

namespace numbrix {
namespace {

// One breakpoint case: the page's width and the layout expected there.
struct WidthCase {
    double width;
    int columns;
    bool compact;
    double tileRatio;
    double topMargin;
};

// Runs `layoutOf(width, width)` (the window as wide as the page: the narrow
// layout) for each case; gaps and margins are the same at every width.
template <std::size_t N>
void expectLayouts(MenuGridLayout (*layoutOf)(double, double), const WidthCase (&cases)[N]) {
    for (const WidthCase& c : cases) {
        SCOPED_TRACE(c.width);
        const MenuGridLayout layout = layoutOf(c.width, c.width);
        EXPECT_EQ(layout.columns, c.columns);
        EXPECT_EQ(layout.compact, c.compact);
        EXPECT_DOUBLE_EQ(layout.tileRatio, c.tileRatio);
        EXPECT_DOUBLE_EQ(layout.topMargin, c.topMargin);
        EXPECT_DOUBLE_EQ(layout.gap, 14);
        EXPECT_DOUBLE_EQ(layout.sideMargin, 20);
        EXPECT_DOUBLE_EQ(layout.bottomMargin, 20);
    }
}

// Each breakpoint of the page's width and its neighbour below.
TEST(MenuGridLayout, FollowsThePageWidth) {
    const WidthCase cases[] = {
        {320, 2, true, 0.92, 80},  {359, 2, true, 0.92, 80},  {360, 3, true, 0.92, 80},
        {419, 3, true, 0.92, 80},  {420, 3, false, 1.03, 80}, {639, 3, false, 1.03, 80},
        {640, 4, false, 1.03, 80}, {649, 4, false, 1.03, 80}, {650, 4, false, 1.03, 20},
        {979, 4, false, 1.03, 20}, {980, 5, false, 1.03, 20}, {1920, 5, false, 1.03, 20},
    };
    expectLayouts(menuGridLayout, cases);
}

TEST(FinanceMenuGridLayout, FollowsThePageWidth) {
    const WidthCase cases[] = {
        {300, 1, true, 1.02, 80},  {359, 1, true, 1.02, 80},   {360, 2, true, 1.02, 80},
        {419, 2, true, 1.02, 80},  {420, 2, false, 1.12, 80},  {649, 2, false, 1.12, 80},
        {650, 2, false, 1.12, 20}, {759, 2, false, 1.12, 20},  {760, 3, false, 1.12, 20},
        {980, 3, false, 1.12, 20}, {1920, 3, false, 1.12, 20},
    };
    expectLayouts(financeMenuGridLayout, cases);
}

// On a wide window the page is the shell's 500-pixel column: the grid follows
// the column, the top margin the window (no floating tab bar over the page).
TEST(MenuGridLayout, WideWindowTopMarginFollowsTheWindow) {
    for (const double window : {650.0, 980.0, 1920.0}) {
        SCOPED_TRACE(window);
        const MenuGridLayout tools = menuGridLayout(500, window);
        EXPECT_EQ(tools.columns, 3);
        EXPECT_FALSE(tools.compact);
        EXPECT_DOUBLE_EQ(tools.topMargin, 20);
        const MenuGridLayout finance = financeMenuGridLayout(500, window);
        EXPECT_EQ(finance.columns, 2);
        EXPECT_DOUBLE_EQ(finance.topMargin, 20);
    }
    EXPECT_DOUBLE_EQ(menuGridLayout(500, 649).topMargin, 80);
}

TEST(MenuGridLayout, CompactTilesAreSmaller) {
    const MenuTileSizes normal = menuTileSizes(false);
    const MenuTileSizes compact = menuTileSizes(true);
    EXPECT_DOUBLE_EQ(normal.circle, 50);
    EXPECT_DOUBLE_EQ(normal.icon, 28);
    EXPECT_DOUBLE_EQ(normal.title, 12);
    EXPECT_DOUBLE_EQ(compact.circle, 44);
    EXPECT_DOUBLE_EQ(compact.icon, 22);
    EXPECT_DOUBLE_EQ(compact.title, 11);
}

}  // namespace
}  // namespace numbrix
