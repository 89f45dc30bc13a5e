// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <vector>

namespace numbrix::answers {

// How a tool's value is typed and converted.
enum class ToolKind {
    factor,       // area, length, mass, volume, speed, time, data: a plain amount
    temperature,  // an amount that may be negative (the "+/-" key)
    numberBase,   // a whole number written in the from unit's base
    currency,     // an amount, converted with the rates table
};

// A unit as the answers name it: `symbol` is what the row's unit button shows
// (the ISO code for a currency), `sign` the currency sign shown before an
// amount (empty for the other tools), `base` the number base of a
// number-system unit (0 for the other tools).
struct ToolUnit {
    QString name;
    QString symbol;
    QString sign;
    int base = 0;
};

// A screen that converts between units: the nine converters of the tools menu
// and the currency converter. `controller` is the class name its screen asks
// the controller registry for; `units` are in picker order, so an index here
// is the index the controller takes.
struct UnitTool {
    QString controller;
    ToolKind kind;
    std::vector<ToolUnit> units;
};

// Every such tool. This file is the answers' one reader of the unit and
// currency tables.
const std::vector<UnitTool>& unitTools();

}  // namespace numbrix::answers
