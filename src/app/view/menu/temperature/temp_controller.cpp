// SPDX-License-Identifier: MIT
#include "app/view/menu/temperature/temp_controller.h"

#include "app/core/controller_factory.h"
#include "app/kit/typing_rule.h"
#include "app/view/menu/converter/result_rule.h"
#include "app/view/menu/temperature/temperature_scale.h"

namespace numbrix {
namespace {

// Converts temperatures and handles the sign key that this converter adds to the shared two-row
// typing. convertInput keeps the number in result_, and formatResult turns it into the other row's
// text, so result_ must be set first. toggleSign and typedInput work together through
// signedFreshInput_, which lets a minus put in front of a fresh input outlast the next digit.
const QString kMinus = QStringLiteral("-");

}  // namespace

TempController::TempController(QObject* parent)
    : TwoRowConverter(labelsOf(tempUnits()),
                      UnitMemory{QStringLiteral("massFromUnit"), QStringLiteral("massToUnit"),
                                 1 /* Fahrenheit */, 2 /* Kelvin */},
                      kConverterTyping, parent) {}

QString TempController::formatResult() const {
    return QString::fromStdString(resultText(result_, kTemperatureRule));
}

TwoRowConverter::RowTexts TempController::convertInput(const QString& input, int activeUnit,
                                                       int otherUnit) {
    // Texts that are not numbers ("-", "0..") count as 0.
    const double value = typedNumber(input);
    result_ = convertTemperature(value, labelAt(activeUnit).symbol.toStdString(),
                                 labelAt(otherUnit).symbol.toStdString());
    return {input, formatResult()};
}

std::optional<QString> TempController::typedInput(const QString& input, bool fresh,
                                                  const QString& key) const {
    const std::optional<QString> typed = TwoRowConverter::typedInput(input, fresh, key);
    // With a fresh "0", "+/-" gives "-0"; a 5 typed next replaces the text, and the minus is put
    // back to give "-5".
    if (typed && fresh && signedFreshInput_ && input.startsWith(kMinus)) {
        return kMinus + *typed;
    }
    return typed;
}

void TempController::toggleSign() {
    signedFreshInput_ = freshInput();
    // Only one leading minus is ever added or removed, so "5" becomes "-5" and then "5" again.
    setInput(input().startsWith(kMinus) ? input().mid(1) : kMinus + input());
    convert();
}

NUMBRIX_REGISTER_CONTROLLER(TempController)

bool TempController::pressOwnKey(const QString& key) {
    // False tells the caller that the key was not handled here.
    if (key != u"+/-") {
        return false;
    }
    toggleSign();
    announceKeyResult();
    return true;
}

}  // namespace numbrix
