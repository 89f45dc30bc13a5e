// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QString>

#include <utility>
#include <vector>

#include "app/view/menu/converter/result_rule.h"
#include "app/view/menu/converter/two_row_converter.h"
#include "app/view/menu/converter/unit_records.h"

namespace numbrix {

// Everything in which the factor-based converters differ: the data of one
// quantity.
struct LinearQuantity {
    std::vector<UnitLabel> units;  // in picker order
    std::vector<double> factors;   // base units per unit, in the same order
    UnitMemory memory;
    ResultRule rule;
    // What the first row starts with when the units load and both rows read "0".
    QString startValue = QStringLiteral("0");
};

// The quantity of a unit table (FactorUnit records).
template <class Unit>
LinearQuantity linearQuantity(const std::vector<Unit>& units, UnitMemory memory, ResultRule rule,
                              const char* startValue = "0") {
    return {labelsOf(units), factorsOf(units), std::move(memory), rule,
            QString::fromLatin1(startValue)};
}

// The converted value typed in a unit of `fromFactor` and shown in a unit of
// `toFactor`: multiplied first, then divided, as the tables are meant to be
// read (so 3 chi make exactly 1 m).
inline double convertByFactors(double value, double fromFactor, double toFactor) {
    return (value * fromFactor) / toFactor;
}

// A converter whose units differ by constant factors (area, length, mass,
// volume, speed, time, data size): one class, driven by its quantity's data
// (the converters themselves are in linear_converters.*).
class LinearConverter : public numbrix::TwoRowConverter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Obtained from the controller registry")

public:
    // The last converted value, from which the other row's text is made.
    double convertedValue() const { return convertedValue_; }
    // The other row's text for a converted value x under this converter's rule.
    QString resultTextOf(double x) const;
    Q_INVOKABLE QString formatResult(double x) const { return resultTextOf(x); }

protected:
    explicit LinearConverter(LinearQuantity quantity, QObject* parent = nullptr);

    RowTexts convertInput(const QString& input, int activeUnit, int otherUnit) override;
    void afterUnitsLoaded() override;
    void afterCleared() override { convertedValue_ = 0.0; }

private:
    std::vector<double> factors_;
    ResultRule rule_;
    QString startValue_;
    double convertedValue_ = 0.0;
};

}  // namespace numbrix
