// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace numbrix {

// A menu page's grid. The columns and the tile shape follow the width the
// page has (at most the shell's 500-pixel content column on wide windows);
// the top margin follows the window's width, since below 650 the narrow
// layout's floating tab bar lies over the top of the page.
struct MenuGridLayout {
    Q_GADGET
    QML_VALUE_TYPE(menuGridLayout)
    Q_PROPERTY(int columns MEMBER columns)
    Q_PROPERTY(bool compact MEMBER compact)
    Q_PROPERTY(double tileRatio MEMBER tileRatio)
    Q_PROPERTY(double gap MEMBER gap)
    Q_PROPERTY(double sideMargin MEMBER sideMargin)
    Q_PROPERTY(double topMargin MEMBER topMargin)
    Q_PROPERTY(double bottomMargin MEMBER bottomMargin)

public:
    int columns = 2;
    bool compact = false;
    double tileRatio = 1;  // width over height
    double gap = 14;
    double sideMargin = 20;
    double topMargin = 20;
    double bottomMargin = 20;
};

// The tools menu: 2, 3, 4 or 5 columns (breakpoints 360, 640 and 980),
// compact tiles below 420 (ratio 0.92, else 1.03).
MenuGridLayout menuGridLayout(double pageWidth, double windowWidth);

// The finance menu's grid ("Currency" tab): two tiles in 1, 2 or 3 columns
// (breakpoints 360 and 760), compact below 420, tiles a little wider than
// the tools menu's (1.02 compact, 1.12 otherwise); margins as above.
MenuGridLayout financeMenuGridLayout(double pageWidth, double windowWidth);

// The top margin of a menu page: 80 under the narrow layout's floating tab
// bar (windows below 650), 20 otherwise.
double menuTopMargin(double windowWidth);

// Sizes inside a menu tile: the gradient circle, the icon in it, the title.
struct MenuTileSizes {
    Q_GADGET
    QML_VALUE_TYPE(menuTileSizes)
    Q_PROPERTY(double circle MEMBER circle)
    Q_PROPERTY(double icon MEMBER icon)
    Q_PROPERTY(double title MEMBER title)

public:
    double circle = 50;
    double icon = 28;
    double title = 12;
};

MenuTileSizes menuTileSizes(bool compact);

}  // namespace numbrix
