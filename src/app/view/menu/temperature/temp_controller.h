// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>

#include "app/view/menu/converter/two_row_converter.h"
#include "app/view/menu/temperature/temp_unit.h"

namespace numbrix {

// The temperature converter: offsets through Celsius instead of factors, a
// grouped result text, and a sign key.
class TempController : public numbrix::TwoRowConverter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Obtained from the controller registry")

public:
    explicit TempController(QObject* parent = nullptr);

    // The last converted value.
    double result() const { return result_; }
    // The text of the last converted value, as the other row shows it.
    Q_INVOKABLE QString formatResult() const;
    // The "+/-" key: drops a leading "-" or puts one in front, then converts.
    Q_INVOKABLE void toggleSign();

protected:
    RowTexts convertInput(const QString& input, int activeUnit, int otherUnit) override;
    std::optional<QString> typedInput(const QString& input, bool fresh,
                                      const QString& key) const override;
    // The "+/-" key.
    bool pressOwnKey(const QString& key) override;
    void afterCleared() override { result_ = 0.0; }
    void freshInputStarted() override { signedFreshInput_ = false; }

private:
    double result_ = 0.0;
    // Set by "+/-" while the input is still fresh, so that the digit typed
    // next keeps the minus sign instead of replacing it.
    bool signedFreshInput_ = false;
};

}  // namespace numbrix
