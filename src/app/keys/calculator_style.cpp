// SPDX-License-Identifier: MIT
#include "app/keys/calculator_style.h"

#include <QHash>
#include <QStringList>

namespace numbrix {

// Answers from a key's text whether it is an accent key and how it is spoken, and from the width
// on offer what shape a keypad cell takes. Both text lookups use static tables built on the first
// call and kept for later ones. Nothing is stored on the object, so calls may come in any order; a
// label changed on the screen has to be changed in these tables too.
bool CalculatorStyle::isAccentKey(const QString& label) const {
    static const QStringList accent = {
        QStringLiteral("C"), QStringLiteral("⌫"), QStringLiteral("%"), QStringLiteral("÷"),
        QStringLiteral("×"), QStringLiteral("+"), QStringLiteral("-"),
    };
    // The whole label must match, case included: "C" is an accent key, "AC" and "=" are not.
    return accent.contains(label);
}

double CalculatorStyle::cellRatio(double availableWidth, int columns, double threshold) const {
    // Keeps both divisions below from a zero or negative divisor, falling back to the fixed ratio.
    if (columns <= 0 || threshold <= 0) {
        return 1.1;
    }
    const double cell = availableWidth / columns;
    // A width of 400 in 4 columns makes cells of 100: a threshold of 80 gives 100 / 80 = 1.25, a
    // threshold of 100 or more gives 1.1.
    return cell > threshold ? cell / threshold : 1.1;
}

QString CalculatorStyle::spokenName(const QString& shownText) const {
    // Entries are the exact characters shown, so "×" and "÷" are found while "*" and "/" are not.
    static const QHash<QString, QString> names = {
        {QStringLiteral("0"), QStringLiteral("zero")},
        {QStringLiteral("1"), QStringLiteral("one")},
        {QStringLiteral("2"), QStringLiteral("two")},
        {QStringLiteral("3"), QStringLiteral("three")},
        {QStringLiteral("4"), QStringLiteral("four")},
        {QStringLiteral("5"), QStringLiteral("five")},
        {QStringLiteral("6"), QStringLiteral("six")},
        {QStringLiteral("7"), QStringLiteral("seven")},
        {QStringLiteral("8"), QStringLiteral("eight")},
        {QStringLiteral("9"), QStringLiteral("nine")},
        {QStringLiteral("."), QStringLiteral("point")},
        {QStringLiteral("+"), QStringLiteral("plus")},
        {QStringLiteral("-"), QStringLiteral("minus")},
        {QStringLiteral("×"), QStringLiteral("multiply")},
        {QStringLiteral("÷"), QStringLiteral("divide")},
        {QStringLiteral("%"), QStringLiteral("percent")},
        {QStringLiteral("="), QStringLiteral("equals")},
        {QStringLiteral("⌫"), QStringLiteral("backspace")},
        {QStringLiteral("C"), QStringLiteral("clear")},
        {QStringLiteral("AC"), QStringLiteral("all clear")},
        {QStringLiteral("2nd"), QStringLiteral("second function")},
        {QStringLiteral("deg"), QStringLiteral("degrees")},
        {QStringLiteral("rad"), QStringLiteral("radians")},
        {QStringLiteral("sin"), QStringLiteral("sine")},
        {QStringLiteral("cos"), QStringLiteral("cosine")},
        {QStringLiteral("tan"), QStringLiteral("tangent")},
        {QStringLiteral("sin⁻¹"), QStringLiteral("inverse sine")},
        {QStringLiteral("cos⁻¹"), QStringLiteral("inverse cosine")},
        {QStringLiteral("tan⁻¹"), QStringLiteral("inverse tangent")},
        {QStringLiteral("xʸ"), QStringLiteral("power")},
        {QStringLiteral("lg"), QStringLiteral("common logarithm")},
        {QStringLiteral("ln"), QStringLiteral("natural logarithm")},
        {QStringLiteral("("), QStringLiteral("open parenthesis")},
        {QStringLiteral(")"), QStringLiteral("close parenthesis")},
        {QStringLiteral("√"), QStringLiteral("square root")},
        {QStringLiteral("x!"), QStringLiteral("factorial")},
        {QStringLiteral("¹/ₓ"), QStringLiteral("reciprocal")},
        {QStringLiteral("π"), QStringLiteral("pi")},
        {QStringLiteral("e"), QStringLiteral("e")},
        {QStringLiteral("+/-"), QStringLiteral("change sign")},
    };
    // The second argument is the default: a text without an entry comes back unchanged.
    return names.value(shownText, shownText);
}

}  // namespace numbrix
