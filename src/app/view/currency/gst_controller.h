// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QString>

#include "app/keys/keypad_controller.h"

namespace numbrix {

// The GST calculator: a typed price, one of five rates, the price with tax
// and half the tax.
class GSTController : public numbrix::KeypadController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Obtained from the controller registry")

    Q_PROPERTY(QString amount READ amount NOTIFY amountChanged)
    Q_PROPERTY(double total READ total NOTIFY totalChanged)
    Q_PROPERTY(double halfGst READ halfGst NOTIFY halfGstChanged)
    Q_PROPERTY(QString totalText READ totalText NOTIFY totalChanged)
    Q_PROPERTY(QString halfGstText READ halfGstText NOTIFY halfGstChanged)
    Q_PROPERTY(int selectedRate READ selectedRate NOTIFY selectedRateChanged)
    Q_PROPERTY(QList<int> rateOptions READ rateOptions CONSTANT)

public:
    using KeypadController::KeypadController;

    // Makes `rate` the selected rate and recalculates; false (and nothing
    // changes) when it is not one of the rate options.
    Q_INVOKABLE bool selectGST(int rate);
    Q_INVOKABLE void calculate();
    Q_INVOKABLE QString format(double value) const;
    Q_INVOKABLE void addDot();
    void addNumber(const QString& key) override;
    void backspace() override;
    void clearAll() override;

    QString amount() const { return amount_; }
    double total() const { return total_; }
    double halfGst() const { return halfGst_; }
    QString totalText() const { return format(total_); }
    QString halfGstText() const { return format(halfGst_); }
    int selectedRate() const { return selectedRate_; }
    QList<int> rateOptions() const { return {3, 5, 12, 18, 28}; }

signals:
    void amountChanged();
    void totalChanged();
    void halfGstChanged();
    void selectedRateChanged();

protected:
    // The final price and the CGST/SGST share, as the screen shows them.
    QString keyResultAnnouncement() const override;

private:
    void setAmount(const QString& text);
    void setResults(double total, double halfGst);

    QString amount_ = QStringLiteral("0");
    double total_ = 0.0;
    double halfGst_ = 0.0;
    int selectedRate_ = 5;
};

}  // namespace numbrix
