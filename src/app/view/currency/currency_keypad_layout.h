// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace numbrix {

// The currency converter's own keypad: a 3 by 4 grid of white round keys and
// a side column with "AC" over backspace, inside an inset of 10. Its sizes
// step up on tall keypads (spacing, from a height of 300) and on wide ones
// (side column and gap, above a width of 600).
struct CurrencyKeypadLayout {
    Q_GADGET
    QML_VALUE_TYPE(currencyKeypadLayout)
    Q_PROPERTY(double inset MEMBER inset)
    Q_PROPERTY(double spacing MEMBER spacing)
    Q_PROPERTY(double sideWidth MEMBER sideWidth)
    Q_PROPERTY(double gridGap MEMBER gridGap)
    Q_PROPERTY(double sideGap MEMBER sideGap)
    Q_PROPERTY(double gridWidth MEMBER gridWidth)
    Q_PROPERTY(double cellRatio MEMBER cellRatio)
    Q_PROPERTY(double cellWidth MEMBER cellWidth)
    Q_PROPERTY(double cellHeight MEMBER cellHeight)
    Q_PROPERTY(double sideKeyHeight MEMBER sideKeyHeight)

public:
    double inset = 10;
    double spacing = 0;    // between grid cells, both ways
    double sideWidth = 0;  // the "AC"/backspace column
    double gridGap = 0;    // between the grid and the side column
    double sideGap = 14;   // between "AC" and backspace
    double gridWidth = 0;  // inside the inset; never below 120
    double cellRatio = 0;  // width over height, at least 0.55; infinite without room
    double cellWidth = 0;
    double cellHeight = 0;
    double sideKeyHeight = 0;
};

inline constexpr double kCurrencyKeypadInset = 10;
inline constexpr double kCurrencyKeypadMinGridWidth = 120;
inline constexpr double kCurrencyKeypadMinCellRatio = 0.55;

// Lays the keypad out in a region of width x height, the inset included. The
// steps are read from the region's size; the grid's width and cell shape from
// the box inside the inset, so the four rows of keys always fit in it. A
// size that is not finite counts as 0.
CurrencyKeypadLayout currencyKeypadLayout(double width, double height);

}  // namespace numbrix
