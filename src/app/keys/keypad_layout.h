// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace numbrix {

// A keypad of a 3 by 4 grid of keys with a column of side keys at its right
// ("AC", backspace, ...). The grid and the column share the full height,
// 10 pixels apart.
struct SideKeypadRules {
    // Boxes lower than this (and finite) get the compact sizes.
    double compactBelow;
    double sideWidth;
    double compactSideWidth;
    double spacing;  // between grid cells, both ways
    double compactSpacing;
    double sideGap;  // between the side keys
    double compactSideGap;
    int sideKeys;
};

// The shared keypad: compact below 320, side column 52/60, spacing 6/8,
// 12/20 between "AC" and backspace.
inline constexpr SideKeypadRules kCommonKeypadRules{320, 60, 52, 8, 6, 20, 12, 2};

struct SideKeypadLayout {
    Q_GADGET
    QML_VALUE_TYPE(sideKeypadLayout)
    Q_PROPERTY(bool compact MEMBER compact)
    Q_PROPERTY(double inset MEMBER inset)
    Q_PROPERTY(double sideWidth MEMBER sideWidth)
    Q_PROPERTY(double spacing MEMBER spacing)
    Q_PROPERTY(double sideGap MEMBER sideGap)
    Q_PROPERTY(double gridGap MEMBER gridGap)
    Q_PROPERTY(double gridWidth MEMBER gridWidth)
    Q_PROPERTY(double cellRatio MEMBER cellRatio)
    Q_PROPERTY(double cellWidth MEMBER cellWidth)
    Q_PROPERTY(double cellHeight MEMBER cellHeight)
    Q_PROPERTY(double sideKeyHeight MEMBER sideKeyHeight)
    Q_PROPERTY(double height MEMBER height)

public:
    bool compact = false;
    double inset = 0;  // empty border around grid and side column
    double sideWidth = 0;
    double spacing = 0;
    double sideGap = 0;
    double gridGap = 10;  // between the grid and the side column
    double gridWidth = 0;
    double cellRatio = 0;  // width over height; infinite when no row height is left
    double cellWidth = 0;
    double cellHeight = 0;
    double sideKeyHeight = 0;
    double height = 0;  // the height laid out inside the inset (300 for an unbounded box)
};

// Cells of `cellWidth` in rows of `rowHeight`, no narrower than `minRatio`
// (width over height; the rows then leave free space below them). Without
// row height the ratio is infinite and the cells have no height.
void shapeCells(double cellWidth, double rowHeight, double minRatio, double& ratio,
                double& cellHeight);

inline constexpr double kSideKeypadGap = 10;
inline constexpr double kSideKeypadMinGridWidth = 120;
inline constexpr double kSideKeypadMinCellRatio = 0.55;
inline constexpr double kSideKeypadUnboundedHeight = 300;

// Lays the keypad out in a box of width x height. An unbounded (infinite or
// not-a-number) height counts as 300, an unbounded width as the window's.
SideKeypadLayout sideKeypadLayout(double width, double height, double windowWidth,
                                  const SideKeypadRules& rules);

// A grid of round keys filling its box: columns x rows cells, the gap
// between them wider on tall keypads, the cells never narrower than
// minCellRatio (width over height).
struct KeyGridRules {
    int columns;
    int rows;
    double wideGapFrom;  // keypads at least this high get the wide gap
    double wideGap;
    double narrowGap;
    double minCellRatio;
};

struct KeyGridLayout {
    Q_GADGET
    QML_VALUE_TYPE(keyGridLayout)
    Q_PROPERTY(double gap MEMBER gap)
    Q_PROPERTY(double cellWidth MEMBER cellWidth)
    Q_PROPERTY(double cellHeight MEMBER cellHeight)
    Q_PROPERTY(double cellRatio MEMBER cellRatio)

public:
    double gap = 0;
    double cellWidth = 0;
    double cellHeight = 0;
    double cellRatio = 0;
};

KeyGridLayout keyGridLayout(double width, double height, const KeyGridRules& rules);

// How high a screen's keypad is: a share of the body's height, kept within
// [minimum, maximum].
struct KeypadHeightRule {
    double share;
    double minimum;
    double maximum;
};

// 46 % of the body, 220 to 340 pixels: the converters, BMI and discount.
inline constexpr KeypadHeightRule kConverterKeypadHeight{0.46, 220, 340};

double keypadHeight(double bodyHeight, const KeypadHeightRule& rule);

}  // namespace numbrix
