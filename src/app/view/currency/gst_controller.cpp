// SPDX-License-Identifier: MIT
#include "app/view/currency/gst_controller.h"

#include <cmath>

#include "app/core/controller_factory.h"
#include "numeric/number_text.h"
#include "app/view/currency/gst_math.h"

namespace numbrix {

NUMBRIX_REGISTER_CONTROLLER(GSTController)

namespace {

// Bitwise comparison, so that a change between 0.0 and -0.0 or to NaN still
// counts as a change and a NaN kept as NaN does not.
bool sameDouble(double a, double b) {
    return (a == b && std::signbit(a) == std::signbit(b)) || (std::isnan(a) && std::isnan(b));
}

}  // namespace

bool GSTController::selectGST(int rate) {
    if (!rateOptions().contains(rate)) {
        return false;
    }
    if (rate != selectedRate_) {
        selectedRate_ = rate;
        emit selectedRateChanged();
    }
    calculate();
    return true;
}

void GSTController::calculate() {
    const double typed = textToDouble(amount_.toStdString()).value_or(0.0);
    const GstResult result = gstFor(typed, selectedRate_);
    setResults(result.total, result.halfGst);
}

QString GSTController::format(double value) const {
    return formatGst(value);
}

void GSTController::addDot() {
    if (!amount_.contains(u'.')) {
        setAmount(amount_ + u'.');
    }
}

void GSTController::addNumber(const QString& key) {
    if (key == QStringLiteral(".")) {
        addDot();
        return;
    }
    setAmount(amount_ == QStringLiteral("0") ? key : amount_ + key);
    calculate();
}

void GSTController::backspace() {
    setAmount(amount_.size() <= 1 ? QStringLiteral("0") : amount_.chopped(1));
    calculate();
}

void GSTController::clearAll() {
    setAmount(QStringLiteral("0"));
    setResults(0.0, 0.0);
}

void GSTController::setAmount(const QString& text) {
    if (text != amount_) {
        amount_ = text;
        emit amountChanged();
    }
}

void GSTController::setResults(double total, double halfGst) {
    if (!sameDouble(total, total_)) {
        total_ = total;
        emit totalChanged();
    }
    if (!sameDouble(halfGst, halfGst_)) {
        halfGst_ = halfGst;
        emit halfGstChanged();
    }
}

}  // namespace numbrix
