// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QString>

#include <array>

#include "app/core/record_list_model.h"
#include "app/keys/keypad_controller.h"
#include "app/view/currency/currency_unit.h"

namespace numbrix {

// State of one opening of the currency converter: three rows with a currency
// and an amount, the active row taking key input, and the picker's list.
class CurrencyController : public numbrix::KeypadController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Obtained from the controller registry")

    Q_PROPERTY(QString input READ input NOTIFY inputChanged)
    Q_PROPERTY(int activeRow READ activeRow WRITE setActiveRow NOTIFY activeRowChanged)
    // The three rows as the screen shows them: roles `code`, `symbol`, `name`
    // (the placeholders for a row without a currency) and `amount`.
    Q_PROPERTY(numbrix::RecordListModel* rows READ rows CONSTANT)
    // The picker's currencies: roles `code`, `symbol`, `name` and `shown`
    // (true for a currency one of the rows shows).
    Q_PROPERTY(numbrix::RecordListModel* pickerList READ pickerModel CONSTANT)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)

public:
    static constexpr int kRowCount = 3;

    explicit CurrencyController(QObject* parent = nullptr);

    void onInit() override;

    Q_INVOKABLE void convert();
    void addNumber(const QString& key) override;
    void backspace() override;
    void clearAll() override;
    Q_INVOKABLE void setActiveRow(int row);
    // Makes `query` the search text and narrows the picker list to it. The
    // search text and the list always go together: writing `searchText`
    // filters too, so the field and the list can never disagree.
    Q_INVOKABLE void filter(const QString& query);

    // The picker's choice for `row`. Refused (false, nothing changes) when
    // another row already shows that currency, or for an unknown code or row.
    // Otherwise sets the row's currency (also when it is the same one) and
    // converts.
    Q_INVOKABLE bool selectCurrency(int row, const QString& code);

    // True when any row shows the currency with this code (picker highlight).
    Q_INVOKABLE bool isShown(const QString& code) const;

    QString input() const { return input_; }
    QString amount(int row) const;
    int activeRow() const { return activeRow_; }
    const CurrencyUnit* rowCurrency(int row) const;
    // What a row shows for its currency: the currency's code, symbol and
    // name, or "___", the white flag and "Select" while it has none.
    QString rowCode(int row) const;
    QString rowSymbol(int row) const;
    QString rowName(int row) const;
    const QList<const CurrencyUnit*>& pickerList() const { return picker_; }
    RecordListModel* rows() const { return rowModel_; }
    RecordListModel* pickerModel() const { return pickerModel_; }
    QString searchText() const { return searchText_; }
    void setSearchText(const QString& text) { filter(text); }
    bool freshEntry() const { return freshEntry_; }

signals:
    void inputChanged();
    void amountsChanged();
    void activeRowChanged();
    void rowCurrenciesChanged();
    void pickerListChanged();
    void searchTextChanged();

protected:
    // The other rows with a currency: amount and name each.
    QString keyResultAnnouncement() const override;

private:
    void setInput(const QString& text);
    void setAmount(int row, const QString& text);
    void refreshRowModel();
    void refreshPickerModel();
    static bool isRow(int row) { return row >= 0 && row < kRowCount; }

    bool freshEntry_ = true;
    QList<const CurrencyUnit*> picker_;
    QString input_ = QStringLiteral("1");
    std::array<QString, kRowCount> amounts_{QStringLiteral("1"), QStringLiteral("0"),
                                            QStringLiteral("0")};
    int activeRow_ = 0;
    std::array<const CurrencyUnit*, kRowCount> rows_{};
    QString searchText_;
    RecordListModel* rowModel_;
    RecordListModel* pickerModel_;
};

}  // namespace numbrix
