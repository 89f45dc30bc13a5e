// SPDX-License-Identifier: MIT
#include "app/view/menu/number/number_unit.h"

namespace numbrix {

// Builds the list of bases once, on first use, and returns the same list afterwards; the
// controller's default unit indexes rely on this order and its keypad digits on these symbols.
const std::vector<NumberUnit>& numberUnits() {
    static const std::vector<NumberUnit> units = {
        {QStringLiteral("Binary"), QStringLiteral("BIN"), 2},
        {QStringLiteral("Octal"), QStringLiteral("OCT"), 8},
        {QStringLiteral("Decimal"), QStringLiteral("DEC"), 10},
        {QStringLiteral("Hexadecimal"), QStringLiteral("HEX"), 16},
    };
    return units;
}

}  // namespace numbrix
