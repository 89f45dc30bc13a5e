// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringView>

namespace numbrix {

// What a screen reader is given to say for the calculators' texts. Readers
// pronounce symbols by their own tables: at their usual setting "-" is
// "dash", "/" is "slash", "^" is "caret", "*" is "star", and "÷" becomes
// "divide by". The texts here say the operators as words instead, so every
// reader says what the display means.

// An expression as the display shows it, word by word: "12×3+4" gives
// "12 times 3 plus 4", "sqrt(2)^3" gives "square root open parenthesis 2
// close parenthesis to the power of 3". Numbers stay digits (readers say
// those well); a number in exponent form is read as one
// ("1.5e+20": "1.5 times 10 to the power of 20").
QString spokenExpression(QStringView expression);

// A result: a number ("-5": "minus 5", exponent form as above) or a word the
// calculators show instead ("Infinity", "NaN": "not a number", "Error").
QString spokenValue(QStringView value);

// A finished calculation, as its history entry is read:
// "12 times 3 equals 36".
QString spokenCalculation(QStringView expression, QStringView value);

// What is said once "=" shows a result: "equals 4", or "Error".
QString resultAnnouncement(QStringView value);

}  // namespace numbrix
