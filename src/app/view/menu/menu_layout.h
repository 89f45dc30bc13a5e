// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "app/view/menu/menu_grid_layout.h"

namespace numbrix {

// The menu pages' grid for QML: MenuLayout.grid(width, Window.width) for the
// tools menu, .financeGrid for the "Currency" tab, .tile(compact) for a tile.
// The rules and their tests live in menu_grid_layout.*.
class MenuLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE numbrix::MenuGridLayout grid(double pageWidth, double windowWidth) const {
        return menuGridLayout(pageWidth, windowWidth);
    }
    Q_INVOKABLE numbrix::MenuGridLayout financeGrid(double pageWidth, double windowWidth) const {
        return financeMenuGridLayout(pageWidth, windowWidth);
    }
    Q_INVOKABLE double topMargin(double windowWidth) const { return menuTopMargin(windowWidth); }
    Q_INVOKABLE numbrix::MenuTileSizes tile(bool compact) const { return menuTileSizes(compact); }
};

}  // namespace numbrix
