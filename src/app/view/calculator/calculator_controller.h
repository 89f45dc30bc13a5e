// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QString>

#include "app/view/calculator/calculator.h"

namespace numbrix {

// The standard calculator: the four operations and percent, whole-number
// results, a preview that keeps the last good value.
class CalculatorController : public numbrix::Calculator {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Obtained from the controller registry")

public:
    using Calculator::Calculator;

    CalculatorKind kind() const override { return CalculatorKind::standard; }

    // Applies one key, given by its label ("7", "×", "⌫", "=", "AC", ...).
    void onButtonClick(const QString& label) override;
    void calculateLive() override;
    void calculate() override;
    void backspace() override;
    Q_INVOKABLE void clear();

protected:
    void previewAfterRun(const std::vector<qsizetype>& notedLengths) override;
    bool enterValue(const QString& value) override;

private:
    void typeLabel(const QString& label);
};

}  // namespace numbrix
