// SPDX-License-Identifier: MIT
#include "app/view/menu/converter/linear_converter.h"

#include "app/view/utils/typing_rule.h"

namespace numbrix {

// Converts a typed number between two units by their factors. The base class calls convertInput
// with the two unit indexes and shows the texts it returns: the input unchanged and the formatted
// result. Labels and factors are matched by index, so both vectors need the same order and length.
LinearConverter::LinearConverter(std::vector<UnitLabel> units, std::vector<double> factors,
                                 LinearConverterSetup setup, QObject* parent)
    : TwoRowConverter(std::move(units), setup.memory, kConverterTyping, parent),
      factors_(std::move(factors)),
      setup_(std::move(setup)) {}

QString LinearConverter::resultTextOf(double x) const {
    return QString::fromStdString(resultText(x, setup_.rule));
}

TwoRowConverter::RowTexts LinearConverter::convertInput(const QString& input, int activeUnit,
                                                        int otherUnit) {
    // Texts that are not numbers ("1.5.", "1.000000e-") count as 0.
    const double value = typedNumber(input);
    // With area factors, 2 ha in ares is 2 × 10000 / 100 = 200.
    convertedValue_ = convertByFactors(value, factors_[static_cast<std::size_t>(activeUnit)],
                                       factors_[static_cast<std::size_t>(otherUnit)]);
    return {input, resultTextOf(convertedValue_)};
}

void LinearConverter::afterUnitsLoaded() {
    const QString zero = QStringLiteral("0");
    // Only rows still at "0" take the start value, so loading units again does not overwrite an
    // entry.
    if (setup_.startValue != zero && firstRowText() == zero && secondRowText() == zero) {
        setRowText(0, setup_.startValue);
        setInput(setup_.startValue);
    }
}

}  // namespace numbrix
