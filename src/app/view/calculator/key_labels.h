// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace numbrix {

// What the calculators' clear key shows and sends: "AC" (which also clears
// the history) while the display is empty, "C" otherwise. The on-screen key
// and the keyboard's Escape follow this one rule.
inline QString clearKeyLabel(const QString& expression, const QString& result) {
    return expression.isEmpty() && result.isEmpty() ? QStringLiteral("AC") : QStringLiteral("C");
}

// What a trigonometric key ("sin", "cos", "tan") shows and sends: its inverse
// ("sin⁻¹") while the second functions are on.
inline QString trigonometricKeyLabel(const QString& function, bool secondFunction) {
    return secondFunction ? function + QStringLiteral("⁻¹") : function;
}

// The angle key's text: the unit the calculator works in.
inline QString angleKeyLabel(bool degree) {
    return degree ? QStringLiteral("deg") : QStringLiteral("rad");
}

}  // namespace numbrix
