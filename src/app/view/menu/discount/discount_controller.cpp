// SPDX-License-Identifier: MIT
#include "app/view/menu/discount/discount_controller.h"

#include "app/core/controller_factory.h"
#include "app/core/set_if_changed.h"
#include "app/kit/typing_rule.h"
#include "app/view/menu/discount/discount_math.h"

namespace numbrix {

// Keeps the price and the discount as typed text and works out the final price and the saving from
// them. A key or a backspace edits the active row's text, then calculate() reads both texts as
// numbers and stores the results, and the announcement comes last so that it speaks the new
// values. Results are kept as unrounded numbers and rounded only when formatted.
NUMBRIX_REGISTER_CONTROLLER(DiscountController)

void DiscountController::addNumber(const QString& key) {
    // A point is typed like a digit (kDiscountTyping): texts with two count as 0.
    if (const auto typed = typedText(activeText(), key, kDiscountTyping)) {
        // A refused key never gets here, so it changes nothing and announces nothing.
        setText(activeRow_, *typed);
        calculate();
        announceKeyResult();
    }
}

void DiscountController::backspace() {
    setText(activeRow_, backspacedText(activeText()));
    calculate();
    announceKeyResult();
}

void DiscountController::clearAll() {
    setText(0, QStringLiteral("0"));
    setText(1, QStringLiteral("0"));
    setResults(0.0, 0.0);
    announceKeyResult();
}

QString DiscountController::keyResultAnnouncement() const {
    return QStringLiteral("Final Price ") + finalPriceText() + QStringLiteral(", You save: ") +
           savingText();
}

void DiscountController::setActiveRow(int row) {
    // Other values are ignored, because activeText() and setText() treat whatever is not row 0 as
    // the discount.
    if (row == 0 || row == 1) {
        setIfChanged(*this, activeRow_, row, &DiscountController::activeRowChanged);
    }
}

void DiscountController::calculate() {
    // A price of 200 with a discount of 15 gives a saving of 30 and a final price of 170.
    const DiscountResult result = discountFor(typedNumber(price_), typedNumber(discount_));
    setResults(result.finalPrice, result.saving);
}

QString DiscountController::finalPriceText() const {
    return formatDiscountValue(finalPrice_);
}

QString DiscountController::savingText() const {
    return formatDiscountValue(saving_);
}

void DiscountController::setText(int row, const QString& text) {
    if (row == 0) {
        setIfChanged(*this, price_, text, &DiscountController::priceChanged);
    } else {
        setIfChanged(*this, discount_, text, &DiscountController::discountChanged);
    }
}

void DiscountController::setResults(double finalPrice, double saving) {
    setIfChanged(*this, finalPrice_, finalPrice, &DiscountController::finalPriceChanged);
    setIfChanged(*this, saving_, saving, &DiscountController::savingChanged);
}

}  // namespace numbrix
