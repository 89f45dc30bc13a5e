// SPDX-License-Identifier: MIT
#include "app/view/menu/data/data_units.h"

namespace numbrix {
namespace {

// name, symbol, factor: the factors are exactly the values written here (or the
// fractions, rounded once), not the exact physical constants.
constexpr FactorUnitRow kRows[] = {
    {"Byte", "B", 1.0},
    {"Kilobyte KB", "KB", 1024.0},
    {"Megabyte MB", "MB", 1048576.0},
    {"Gigabyte GB", "GB", 1073741824.0},
    {"Terabyte TB", "TB", 1099511627776.0},
    {"Petabyte PB", "PB", 1125899906842624.0},
};

}  // namespace

const std::vector<DataUnit>& dataUnits() {
    static const std::vector<DataUnit> units = makeFactorUnits<DataUnit>(kRows);
    return units;
}

}  // namespace numbrix
