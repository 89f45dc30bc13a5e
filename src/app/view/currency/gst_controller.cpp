// SPDX-License-Identifier: MIT
#include "app/view/currency/gst_controller.h"

#include "app/core/controller_factory.h"
#include "app/core/set_if_changed.h"
#include "app/kit/typing_rule.h"
#include "app/view/currency/gst_math.h"

namespace numbrix {

// Keeps a typed price, a selected tax rate and the two results computed from them. Digit keys and
// backspace first change the amount text, then recalculate, then announce; that order matters
// because the announcement reads the stored results. Choosing a rate recalculates too, but
// announces nothing.
NUMBRIX_REGISTER_CONTROLLER(GSTController)

bool GSTController::selectGST(int rate) {
    // Checked before anything is stored, so a refused rate leaves the selection and the results
    // alone.
    if (!rateOptions().contains(rate)) {
        return false;
    }
    setIfChanged(*this, selectedRate_, rate, &GSTController::selectedRateChanged);
    calculate();
    return true;
}

void GSTController::calculate() {
    const GstResult result = gstFor(typedNumber(amount_), selectedRate_);
    setResults(result.total, result.halfGst);
}

QString GSTController::format(double value) const {
    return formatGst(value);
}

void GSTController::addDot() {
    if (const auto typed = typedText(amount_, QStringLiteral("."), kGstTyping)) {
        setAmount(*typed);
    }
}

void GSTController::addNumber(const QString& key) {
    if (key == u".") {
        addDot();  // a point alone changes no result
        return;
    }
    // An empty result means the rule refused the key: the amount stays and nothing is announced.
    if (const auto typed = typedText(amount_, key, kGstTyping)) {
        setAmount(*typed);
        calculate();
        announceKeyResult();
    }
}

void GSTController::backspace() {
    setAmount(backspacedText(amount_));
    calculate();
    announceKeyResult();
}

void GSTController::clearAll() {
    setAmount(QStringLiteral("0"));
    // Set directly rather than through calculate(); the selected rate is kept for the next price.
    setResults(0.0, 0.0);
    announceKeyResult();
}

QString GSTController::keyResultAnnouncement() const {
    return QStringLiteral("Final price ") + totalText() + QStringLiteral(", CGST/SGST: ") +
           halfGstText();
}

void GSTController::setAmount(const QString& text) {
    setIfChanged(*this, amount_, text, &GSTController::amountChanged);
}

void GSTController::setResults(double total, double halfGst) {
    // The text properties share these signals, so the formatted values update along with the
    // numbers.
    setIfChanged(*this, total_, total, &GSTController::totalChanged);
    setIfChanged(*this, halfGst_, halfGst, &GSTController::halfGstChanged);
}

}  // namespace numbrix
