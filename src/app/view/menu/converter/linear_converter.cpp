// SPDX-License-Identifier: MIT
#include "app/view/menu/converter/linear_converter.h"

#include "app/kit/typing_rule.h"

namespace numbrix {

// Turns the typed text of one row into the text of the other by way of two unit factors and a
// result rule. Labels and factors come from the same quantity and must keep the same order,
// because convertInput uses unit positions as indexes into factors_.
LinearConverter::LinearConverter(LinearQuantity quantity, QObject* parent)
    : TwoRowConverter(std::move(quantity.units), std::move(quantity.memory), kConverterTyping,
                      parent),
      factors_(std::move(quantity.factors)),
      rule_(quantity.rule),
      startValue_(std::move(quantity.startValue)) {}

QString LinearConverter::resultTextOf(double x) const {
    return QString::fromStdString(resultText(x, rule_));
}

TwoRowConverter::RowTexts LinearConverter::convertInput(const QString& input, int activeUnit,
                                                        int otherUnit) {
    // Texts that are not numbers ("1.5.", "1.000000e-") count as 0.
    const double value = typedNumber(input);
    // Typing 2 with factors 1000000 and 10000 gives 2000000 / 10000 = 200.
    convertedValue_ = convertByFactors(value, factors_[static_cast<std::size_t>(activeUnit)],
                                       factors_[static_cast<std::size_t>(otherUnit)]);
    return {input, resultTextOf(convertedValue_)};
}

void LinearConverter::afterUnitsLoaded() {
    const QString zero = QStringLiteral("0");
    // Only rows that both still read "0" get the start value, so other texts are not overwritten.
    if (startValue_ != zero && firstRowText() == zero && secondRowText() == zero) {
        setRowText(0, startValue_);
        setInput(startValue_);
    }
}

}  // namespace numbrix
