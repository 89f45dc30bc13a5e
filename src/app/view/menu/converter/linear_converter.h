// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>

#include "app/view/menu/converter/result_rule.h"
#include "app/view/menu/converter/two_row_converter.h"

namespace numbrix {

// Everything in which the factor-based converters differ, besides their units.
struct LinearConverterSetup {
    UnitMemory memory;
    ResultRule rule;
    // What the first row starts with when the units load and both rows read "0".
    QString startValue = QStringLiteral("0");
};

// The converted value typed in a unit of `fromFactor` and shown in a unit of
// `toFactor`: multiplied first, then divided, as the tables are meant to be
// read (so 3 chi make exactly 1 m).
inline double convertByFactors(double value, double fromFactor, double toFactor) {
    return (value * fromFactor) / toFactor;
}

// A converter whose units differ by constant factors (area, length, mass,
// volume, speed, time, data size).
class LinearConverter : public numbrix::TwoRowConverter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Obtained from the controller registry")

public:
    // The last converted value, from which the other row's text is made.
    double convertedValue() const { return convertedValue_; }
    // The other row's text for a converted value x under this converter's rule.
    QString resultTextOf(double x) const;

protected:
    LinearConverter(std::vector<UnitLabel> units, std::vector<double> factors,
                    LinearConverterSetup setup, QObject* parent = nullptr);

    RowTexts convertInput(const QString& input, int activeUnit, int otherUnit) override;
    void afterUnitsLoaded() override;
    void afterCleared() override { convertedValue_ = 0.0; }

private:
    std::vector<double> factors_;
    LinearConverterSetup setup_;
    double convertedValue_ = 0.0;
};

}  // namespace numbrix
