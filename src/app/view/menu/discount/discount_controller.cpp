// SPDX-License-Identifier: MIT
#include "app/view/menu/discount/discount_controller.h"

#include <cmath>

#include "app/core/controller_factory.h"
#include "numeric/number_text.h"
#include "app/view/menu/discount/discount_math.h"

namespace numbrix {

NUMBRIX_REGISTER_CONTROLLER(DiscountController)

namespace {

double typedValue(const QString& text) {
    return textToDouble(text.toStdString()).value_or(0.0);
}

// NaN (infinite price at 100 %) equals itself here, so it notifies once.
bool sameDouble(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

}  // namespace

void DiscountController::addNumber(const QString& key) {
    // A point is treated like a digit: it replaces a lone "0" and is not
    // checked against an earlier point; such texts simply count as 0.
    const QString text = activeText();
    setText(activeRow_, text == QStringLiteral("0") ? key : text + key);
    calculate();
}

void DiscountController::backspace() {
    const QString text = activeText();
    setText(activeRow_, text.size() <= 1 ? QStringLiteral("0") : text.chopped(1));
    calculate();
}

void DiscountController::clearAll() {
    setText(0, QStringLiteral("0"));
    setText(1, QStringLiteral("0"));
    setResults(0.0, 0.0);
}

void DiscountController::setActiveRow(int row) {
    if ((row == 0 || row == 1) && row != activeRow_) {
        activeRow_ = row;
        emit activeRowChanged();
    }
}

void DiscountController::calculate() {
    const DiscountResult result = discountFor(typedValue(price_), typedValue(discount_));
    setResults(result.finalPrice, result.saving);
}

QString DiscountController::finalPriceText() const {
    return formatDiscountValue(finalPrice_);
}

QString DiscountController::savingText() const {
    return formatDiscountValue(saving_);
}

void DiscountController::setText(int row, const QString& text) {
    QString& target = row == 0 ? price_ : discount_;
    if (text != target) {
        target = text;
        if (row == 0) {
            emit priceChanged();
        } else {
            emit discountChanged();
        }
    }
}

void DiscountController::setResults(double finalPrice, double saving) {
    if (!sameDouble(finalPrice, finalPrice_)) {
        finalPrice_ = finalPrice;
        emit finalPriceChanged();
    }
    if (!sameDouble(saving, saving_)) {
        saving_ = saving;
        emit savingChanged();
    }
}

}  // namespace numbrix
