// SPDX-License-Identifier: MIT
#include "app/view/menu/menu_grid_layout.h"

namespace numbrix {

namespace {

// Derives the grids of both menus from widths alone, without any state. The page width decides
// columns and compactness, the window width only the top margin.
constexpr double kNarrowShellBelow = 650;
constexpr double kCompactBelow = 420;

int columnsFor(double pageWidth) {
    // Tested from the narrowest up, and a limit itself belongs to the wider layout: 359 gives 2
    // columns, 360 gives 3.
    if (pageWidth < 360) {
        return 2;
    }
    if (pageWidth < 640) {
        return 3;
    }
    if (pageWidth < 980) {
        return 4;
    }
    return 5;
}

int financeColumnsFor(double pageWidth) {
    if (pageWidth < 360) {
        return 1;
    }
    return pageWidth < 760 ? 2 : 3;
}

}  // namespace

double menuTopMargin(double windowWidth) {
    return windowWidth >= kNarrowShellBelow ? 20 : 80;
}

MenuGridLayout menuGridLayout(double pageWidth, double windowWidth) {
    MenuGridLayout layout;
    // The gap, side and bottom margins keep the struct's defaults. A page of 400 in a window of
    // 700 gets 3 columns, compact tiles and a top margin of 20.
    layout.columns = columnsFor(pageWidth);
    layout.compact = pageWidth < kCompactBelow;
    layout.tileRatio = layout.compact ? 0.92 : 1.03;
    layout.topMargin = menuTopMargin(windowWidth);
    return layout;
}

MenuGridLayout financeMenuGridLayout(double pageWidth, double windowWidth) {
    MenuGridLayout layout;
    layout.columns = financeColumnsFor(pageWidth);
    layout.compact = pageWidth < kCompactBelow;
    layout.tileRatio = layout.compact ? 1.02 : 1.12;
    layout.topMargin = menuTopMargin(windowWidth);
    return layout;
}

MenuTileSizes menuTileSizes(bool compact) {
    // The values follow the member order: circle, icon, title.
    return compact ? MenuTileSizes{44, 22, 11} : MenuTileSizes{50, 28, 12};
}

}  // namespace numbrix
