// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QString>

#include "app/keys/keypad_controller.h"

namespace numbrix {

// The discount calculator: a typed price and per cent, the final price and
// the saving.
class DiscountController : public numbrix::KeypadController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Obtained from the controller registry")

    Q_PROPERTY(QString price READ price NOTIFY priceChanged)
    Q_PROPERTY(QString discount READ discount NOTIFY discountChanged)
    Q_PROPERTY(int activeRow READ activeRow WRITE setActiveRow NOTIFY activeRowChanged)
    Q_PROPERTY(double finalPrice READ finalPrice NOTIFY finalPriceChanged)
    Q_PROPERTY(double saving READ saving NOTIFY savingChanged)
    Q_PROPERTY(QString finalPriceText READ finalPriceText NOTIFY finalPriceChanged)
    Q_PROPERTY(QString savingText READ savingText NOTIFY savingChanged)

public:
    using KeypadController::KeypadController;

    void addNumber(const QString& key) override;
    void backspace() override;
    void clearAll() override;
    // Changes only which text the next key edits; both texts and the results stay as they are.
    Q_INVOKABLE void setActiveRow(int row);
    Q_INVOKABLE void calculate();

    QString price() const { return price_; }
    QString discount() const { return discount_; }
    int activeRow() const { return activeRow_; }
    // The unrounded value: 12.5 reads as 12.5 here, while finalPriceText() shows it as 13.
    double finalPrice() const { return finalPrice_; }
    double saving() const { return saving_; }
    // Computed from the stored number on each read, so it needs no signal of its own and shares
    // finalPriceChanged.
    QString finalPriceText() const;
    QString savingText() const;

signals:
    void priceChanged();
    void discountChanged();
    void activeRowChanged();
    void finalPriceChanged();
    void savingChanged();

protected:
    // The final price and the saving, as the screen shows them.
    QString keyResultAnnouncement() const override;

private:
    QString activeText() const { return activeRow_ == 0 ? price_ : discount_; }
    // Stores the text only. The caller must follow with calculate() or setResults(), or the
    // results no longer match the texts.
    void setText(int row, const QString& text);
    void setResults(double finalPrice, double saving);

    // Kept as text rather than a number, so that an unfinished entry can be extended or shortened
    // key by key.
    QString price_ = QStringLiteral("0");
    QString discount_ = QStringLiteral("0");
    int activeRow_ = 0;
    // Matches the starting texts: 0 per cent off 0 is 0, so no calculation is needed before the
    // first key.
    double finalPrice_ = 0.0;
    double saving_ = 0.0;
};

}  // namespace numbrix
