// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/keys/keypad_layout.h"
#include "app/view/menu/bmi/bmi_keypad.h"
#include "app/view/menu/number/number_keypad.h"
#include "app/view/menu/temperature/temp_keypad.h"

namespace numbrix {
namespace {

// Pins the arithmetic that turns the box a keypad is given into gaps, cell sizes and heights.
// sideKeypadLayout places a grid of three columns beside a column of side keys, keyGridLayout
// fills a box with a plain grid, and keypadHeight takes a share of the body. Each is steered by a
// rules constant, so one function serves several screens. Expected sizes are mostly written as
// formulas to show where they come from, and infinity stands for a box without a bound.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The box comes first, then the layout expected for it. The cell width has no field, because the
// test works it out from the grid width and the spacing.
struct SideKeypadCase {
    const char* name;
    double width;
    double height;
    bool compact;
    double sideWidth;
    double spacing;
    double sideGap;
    double gridWidth;
    double cellRatio;
    double cellHeight;
};

// The shared keypad in a 980-pixel-wide window.
TEST(CommonKeypadLayout, FollowsTheBoxSize) {
    // The grid gets the width less the side column and 10 pixels: 400 - 60 - 10 = 330, or 400 - 52
    // - 10 = 338 when compact. At a width of 150 that leaves 80, which is raised to 120.
    const SideKeypadCase cases[] = {
        // (400 - 70 - 16) / 3 = 104.67 wide, (300 - 18) / 4 = 70.5 high.
        {"300 high is compact", 400, 300, true, 52, 6, 12, 338, (338 - 12) / 3.0 / 70.5, 70.5},
        {"just below 320 is compact", 400, 319.5, true, 52, 6, 12, 338,
         (338 - 12) / 3.0 / ((319.5 - 18) / 4), (319.5 - 18) / 4},
        {"320 high is not", 400, 320, false, 60, 8, 20, 330, (330 - 16) / 3.0 / 74, 74},
        {"narrow box keeps a 120-pixel grid", 150, 330, false, 60, 8, 20, 120, 0.55,
         (120 - 16) / 3.0 / 0.55},
        {"tall narrow box: cells stop at 0.55", 200, 900, false, 60, 8, 20, 130, 0.55,
         (130 - 16) / 3.0 / 0.55},
        {"unbounded height counts as 300 and is not compact", 400, kInfinity, false, 60, 8, 20, 330,
         (330 - 16) / 3.0 / ((300 - 24) / 4.0), (300 - 24) / 4.0},
        {"unbounded width is the window's", kInfinity, 340, false, 60, 8, 20, 980 - 70,
         (910 - 16) / 3.0 / 79, 79},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The third argument is the window's width, used only when the box has none: 980 - 70 =
        // 910 for the grid.
        const SideKeypadLayout layout =
            sideKeypadLayout(c.width, c.height, 980, kCommonKeypadRules);
        EXPECT_EQ(layout.compact, c.compact);
        EXPECT_DOUBLE_EQ(layout.sideWidth, c.sideWidth);
        EXPECT_DOUBLE_EQ(layout.spacing, c.spacing);
        EXPECT_DOUBLE_EQ(layout.sideGap, c.sideGap);
        EXPECT_DOUBLE_EQ(layout.gridWidth, c.gridWidth);
        // In the tall box cells are (130 - 16) / 3 = 38 wide and could be (900 - 24) / 4 = 219
        // high, a ratio of 0.17. It is raised to 0.55, which makes them about 69 high.
        EXPECT_DOUBLE_EQ(layout.cellRatio, c.cellRatio);
        EXPECT_DOUBLE_EQ(layout.cellHeight, c.cellHeight);
        EXPECT_DOUBLE_EQ(layout.cellWidth, (c.gridWidth - 2 * c.spacing) / 3);
    }
}

TEST(CommonKeypadLayout, SideKeysShareTheHeightLessTheirGap) {
    // Two side keys share the height: (340 - 20) / 2 = 160. The next box is compact, with a gap of
    // 12: (220 - 12) / 2 = 104.
    EXPECT_DOUBLE_EQ(sideKeypadLayout(400, 340, 980, kCommonKeypadRules).sideKeyHeight, 160);
    EXPECT_DOUBLE_EQ(sideKeypadLayout(400, 220, 980, kCommonKeypadRules).sideKeyHeight, 104);
}

// Rows that no longer fit leave flat cells, never negative or undefined sizes.
TEST(CommonKeypadLayout, DegenerateBoxesGiveEmptyCells) {
    // At a height of 10 the gaps alone take 18, so the plain formula would give cells of -2.
    for (const double height : {0.0, 10.0, -5.0, std::nan("")}) {
        SCOPED_TRACE(height);
        const SideKeypadLayout layout = sideKeypadLayout(0, height, 980, kCommonKeypadRules);
        EXPECT_DOUBLE_EQ(layout.gridWidth, 120);
        // A comparison with NaN is false, so this check fails for an undefined height as well as
        // for a negative one.
        EXPECT_GE(layout.cellHeight, 0);
        EXPECT_GE(layout.sideKeyHeight, 0);
        EXPECT_FALSE(std::isnan(layout.cellRatio));
    }
}

struct KeyGridCase {
    const char* name;
    double width;
    double height;
    double gap;
    double cellWidth;
    double cellHeight;
};

TEST(KeyGridLayout, FillsTheBoxUnlessCellsWouldBeTooNarrow) {
    // Four columns and four rows, a gap of 12 from a height of 260 on and 8 below it, and cells at
    // least 0.7 times as wide as they are high.
    const KeyGridRules rules{4, 4, 260, 12, 8, 0.7};
    const KeyGridCase cases[] = {
        {"260 high gets the wide gap", 450, 260, 12, (450 - 36) / 4.0, (260 - 36) / 4.0},
        {"just below 260 the narrow one", 450, 259, 8, (450 - 24) / 4.0, (259 - 24) / 4.0},
        {"narrow box: ratio 0.7, free space below", 200, 340, 12, (200 - 36) / 4.0,
         (200 - 36) / 4.0 / 0.7},
        {"empty box", 0, 0, 8, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The 200 by 340 box shows the limit: cells are 41 wide and could be 76 high, a ratio of
        // 0.54, so their height is cut to 41 / 0.7 = 58.6.
        const KeyGridLayout layout = keyGridLayout(c.width, c.height, rules);
        EXPECT_DOUBLE_EQ(layout.gap, c.gap);
        EXPECT_DOUBLE_EQ(layout.cellWidth, c.cellWidth);
        EXPECT_DOUBLE_EQ(layout.cellHeight, c.cellHeight);
    }
}

// The screens' own keypads: the rule each one's gap and side column follow.
TEST(ScreenKeypads, FollowTheirOwnRules) {
    // The temperature keypad changes its gap at 260 and the number keypad at 280; each is tested
    // on both sides of its limit.
    EXPECT_DOUBLE_EQ(keyGridLayout(450, 259, kTempKeypadRules).gap, 8);
    EXPECT_DOUBLE_EQ(keyGridLayout(450, 260, kTempKeypadRules).gap, 12);
    EXPECT_DOUBLE_EQ(keyGridLayout(450, 279, kNumberKeypadRules).gap, 8);
    const KeyGridLayout number = keyGridLayout(450, 280, kNumberKeypadRules);
    EXPECT_DOUBLE_EQ(number.gap, 12);
    EXPECT_DOUBLE_EQ(number.cellHeight, (280 - 4 * 12) / 5.0) << "five rows";

    const SideKeypadLayout low = sideKeypadLayout(400, 259, 980, kBmiKeypadRules);
    EXPECT_DOUBLE_EQ(low.sideWidth, 50);
    EXPECT_DOUBLE_EQ(low.spacing, 6);
    // Three side keys have two gaps between them: (259 - 12) / 3 = 82.3.
    EXPECT_DOUBLE_EQ(low.sideKeyHeight, (259 - 2 * 6) / 3.0) << "three side keys";
    const SideKeypadLayout high = sideKeypadLayout(400, 260, 980, kBmiKeypadRules);
    EXPECT_DOUBLE_EQ(high.sideWidth, 56);
    EXPECT_DOUBLE_EQ(high.sideGap, 8);
    EXPECT_DOUBLE_EQ(sideKeypadLayout(400, kInfinity, 980, kBmiKeypadRules).sideWidth, 56)
        << "an unbounded box counts as 300 high";

    // Half the body, kept within 240 and 400: 200 is raised to 240, 300 stays, and 450 is cut to
    // 400.
    EXPECT_DOUBLE_EQ(keypadHeight(400, kNumberKeypadHeight), 240);
    EXPECT_DOUBLE_EQ(keypadHeight(600, kNumberKeypadHeight), 300);
    EXPECT_DOUBLE_EQ(keypadHeight(900, kNumberKeypadHeight), 400);
}

TEST(KeypadHeight, IsAShareOfTheBodyWithinItsRange) {
    const struct {
        double body;
        double height;
    } cases[] = {
        {300, 220},  {478.26, 220},    {500, 230}, {739.13, 340},
        {1200, 340}, {kInfinity, 340}, {0, 220},
    };
    // The share is 0.46, so a body of 500 gives 230. The odd bodies 478.26 and 739.13 are where
    // the share just meets the limits of 220 and 340, hence the tolerance.
    for (const auto& c : cases) {
        EXPECT_NEAR(keypadHeight(c.body, kConverterKeypadHeight), c.height, 0.01) << c.body;
    }
}

}  // namespace
}  // namespace numbrix
