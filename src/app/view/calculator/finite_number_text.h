// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace numbrix {

// Whether `text` is a number the calculators show for a finite value
// ("-5", "0.25", "1.5e+20"), not "Infinity", "NaN", "Error" or an expression.
bool isFiniteNumberText(const QString& text);

// Whether `text` holds only digits and at most one point ("36", "0.25"):
// a number the digit keys can type.
bool isTypableNumberText(const QString& text);

}  // namespace numbrix
