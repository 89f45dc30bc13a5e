// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QStringList>

#include "app/view/menu/converter/two_row_converter.h"
#include "app/view/menu/number/number_unit.h"

namespace numbrix {

// The number-system converter: whole signed 64-bit numbers between bases 2, 8,
// 10 and 16. Its keypad offers only the digits of the active row's base.
class NumberController : public numbrix::TwoRowConverter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Obtained from the controller registry")
    Q_PROPERTY(QStringList keypadLabels READ keypadLabels CONSTANT)
    Q_PROPERTY(QStringList enabledKeys READ enabledKeys NOTIFY enabledKeysChanged)

public:
    explicit NumberController(QObject* parent = nullptr);

    // The keypad's labels row by row; the blank cell is an empty text.
    static QStringList keypadLabels();
    // Whether a keypad key can be used now: "AC", "⌫" and "." always, a digit
    // only when it belongs to the active row's base.
    Q_INVOKABLE bool isButtonEnabled(const QString& key) const;
    // The keypad labels isButtonEnabled allows now, in keypad order.
    QStringList enabledKeys() const { return enabledKeys_; }

signals:
    void enabledKeysChanged();

protected:
    RowTexts convertInput(const QString& input, int activeUnit, int otherUnit) override;
    bool clearStartsFreshInput() const override { return false; }
    void afterFromUnitPicked() override { setInput(QStringLiteral("0")); }

private:
    void refreshEnabledKeys();

    QStringList enabledKeys_;
};

}  // namespace numbrix
