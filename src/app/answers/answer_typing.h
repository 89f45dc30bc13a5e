// SPDX-License-Identifier: MIT
#pragma once

#include "app/answers/answer_request.h"

namespace numbrix {
class CalculatorController;
class CurrencyController;
class TwoRowConverter;
}  // namespace numbrix

namespace numbrix::answers {

// What an answer's screen shows, brought about the way the user would: with
// the screen's own keys and pickers, on its own controller. The answers are
// read from a fresh controller; opening an answer in the program does the
// same to the controller on screen, so both always agree.

// Clears the display ("C": the history stays), then types the keys. False
// when the calculator does not then hold the expression as written.
bool typeCalculation(CalculatorController& calculator, const CalculationRequest& request);

// Makes the first row active, clears it, picks the two units (which
// remembers them, as picking them on screen does) and types the value. False
// when the converter is not the request's tool or does not then show the
// value in those units.
bool showConversion(TwoRowConverter& converter, const ConversionRequest& request);

// The same on the currency converter: the from currency in the first row, the
// to currency in the second (the third row keeps its currency unless it is
// one of the two). False for one currency in both rows, which the converter
// cannot show.
bool showConversion(CurrencyController& converter, const ConversionRequest& request);

}  // namespace numbrix::answers
