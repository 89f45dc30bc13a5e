// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringView>

#include <vector>

namespace numbrix::answers {

// A unit of one of unitTools(): the tool's and the unit's positions.
struct UnitRef {
    int tool;
    int unit;

    bool operator==(const UnitRef&) const = default;
};

// The units a phrase of a query names ("km", "miles", "°F", "F", "usd",
// "square feet"), in every tool that has one by that name. A phrase names a
// unit by
// - its symbol exactly ("mi", "MB", "°C"); a temperature's symbol also
//   without the degree sign ("C", "F"); a currency's code in upper or lower
//   case ("USD", "usd"), or its sign when no other currency has it ("€");
// - its name or the name's plural, in any case ("Mile", "miles", "feet",
//   "kilometers per hour"; British "metre" and "litre" too), for a data size
//   also without the symbol its name ends in ("gigabytes");
// - failing both, a symbol written loosely (any case, "2" and "3" or "^2"
//   and "^3" for the superscripts, the micro sign for the Greek mu), when
//   exactly one unit of all the tools has that loose form ("kb", "km2"; a
//   data size not in mixed case, as "Gb" is a gigabit elsewhere).
// Empty for anything else.
std::vector<UnitRef> unitsNamed(QStringView phrase);

// The phrase's loose form: case folded, superscripts as digits, the micro
// sign as the Greek mu, "metre" and "litre" spelt as the program spells them.
QString looseForm(QStringView phrase);

// The forms a unit's name is written in, loose: the name and its plural.
std::vector<QString> nameForms(const QString& name);

}  // namespace numbrix::answers
