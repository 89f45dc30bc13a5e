// SPDX-License-Identifier: MIT
#include "app/view/currency/currency_controller.h"

#include <QStringList>

#include <algorithm>

#include "app/core/controller_factory.h"
#include "app/core/set_if_changed.h"
#include "app/kit/typing_rule.h"
#include "app/view/currency/currency_math.h"

namespace numbrix {

// Keeps three currency rows in step with one typed number. Key input edits input_, and convert()
// copies it to the active row and derives the other two amounts from the rates. Signals connected
// in the constructor rebuild the row and picker models, so the methods change state and leave the
// models to those slots. onInit() gives the rows their currencies; until then convert() does
// nothing. Currencies are pointers into the one shared table and are compared by address.
NUMBRIX_REGISTER_CONTROLLER(CurrencyController)

namespace {

const QString kZero = QStringLiteral("0");

}  // namespace

CurrencyController::CurrencyController(QObject* parent)
    : KeypadController(parent),
      rowModel_(new RecordListModel({"code", "symbol", "name", "amount"}, this)),
      pickerModel_(new RecordListModel({"code", "symbol", "name", "shown"}, this)) {
    connect(this, &CurrencyController::amountsChanged, this, &CurrencyController::refreshRowModel);
    connect(this, &CurrencyController::rowCurrenciesChanged, this,
            &CurrencyController::refreshRowModel);
    // The picker depends on the rows as well as on its own list, because its `shown` role marks
    // the currencies in use.
    connect(this, &CurrencyController::rowCurrenciesChanged, this,
            &CurrencyController::refreshPickerModel);
    connect(this, &CurrencyController::pickerListChanged, this,
            &CurrencyController::refreshPickerModel);
    // Fills the model before any signal fires, so it starts with three rows of placeholders and
    // the initial amounts.
    refreshRowModel();
}

void CurrencyController::onInit() {
    filter(QString());
    const auto& table = allCurrencies();
    for (int row = 0; row < kRowCount; ++row) {
        // The first three table entries, so the rows start out with different currencies. All are
        // set before the one signal, which lets both models refresh from complete rows.
        rows_[row] = &table[row];
    }
    emit rowCurrenciesChanged();
    convert();
}

void CurrencyController::convert() {
    // The rates are read through these pointers below, so a single row without a currency stops
    // the whole conversion.
    for (const CurrencyUnit* currency : rows_) {
        if (currency == nullptr) {
            return;
        }
    }
    const double amount = typedNumber(input_);
    const double sourceRate = rows_[activeRow_]->rate;
    // The active row shows the text as typed, not a reformatted number, so an unfinished entry
    // stays as the user left it.
    setAmount(activeRow_, input_);
    for (int row = 0; row < kRowCount; ++row) {
        if (row != activeRow_) {
            // With amount 10, source rate 2 and target rate 3 this is 10 / 2 * 3, shown with four
            // decimals.
            setAmount(row, convertedAmountText(amount, sourceRate, rows_[row]->rate));
        }
    }
}

void CurrencyController::addNumber(const QString& key) {
    const auto typed = typedText(input_, key, kCurrencyTyping, freshEntry_);
    if (!typed) {
        return;  // a second point: nothing changes, the entry stays as fresh as it was
    }
    freshEntry_ = false;
    setInput(*typed);
    convert();
    // Has to follow convert(), since the announcement is built from the converted amounts.
    announceKeyResult();
}

void CurrencyController::backspace() {
    setInput(backspacedText(input_));
    convert();
    announceKeyResult();
}

void CurrencyController::clearAll() {
    setInput(kZero);
    for (int row = 0; row < kRowCount; ++row) {
        // Needed for the case where convert() returns early because a row has no currency;
        // otherwise it overwrites the inactive rows with converted zeros.
        setAmount(row, kZero);
    }
    freshEntry_ = true;
    convert();
    announceKeyResult();
}

QString CurrencyController::keyResultAnnouncement() const {
    QStringList others;
    for (int row = 0; row < kRowCount; ++row) {
        if (row != activeRow_ && rows_[row] != nullptr) {
            others.append(amounts_[row] + u' ' + rowName(row));
        }
    }
    return others.join(QStringLiteral(", "));
}

// The amount already shown in the new row becomes the input, and the entry is marked fresh for the
// next key. No conversion runs, so switching rows leaves all three amounts as they are.
// activeRowChanged comes last, when the input already belongs to the new row.
void CurrencyController::setActiveRow(int row) {
    if (!isRow(row) || row == activeRow_) {
        return;
    }
    activeRow_ = row;
    freshEntry_ = true;
    setInput(amounts_[row]);
    emit activeRowChanged();
}

void CurrencyController::filter(const QString& query) {
    setIfChanged(*this, searchText_, query, &CurrencyController::searchTextChanged);
    const auto kept = filterCurrencies(query);
    QList<const CurrencyUnit*> next(kept.begin(), kept.end());
    // Compares the pointers in order: a query that keeps the same currencies does not rebuild the
    // picker model.
    if (next != picker_) {
        picker_ = std::move(next);
        emit pickerListChanged();
    }
}

bool CurrencyController::selectCurrency(int row, const QString& code) {
    const CurrencyUnit* chosen = findCurrency(code);
    if (!isRow(row) || chosen == nullptr) {
        return false;
    }
    for (int other = 0; other < kRowCount; ++other) {
        // The row itself is left out of the check, so choosing its current currency again is
        // accepted and only converts.
        if (other != row && rows_[other] == chosen) {
            return false;
        }
    }
    if (rows_[row] != chosen) {
        rows_[row] = chosen;
        emit rowCurrenciesChanged();
    }
    convert();
    return true;
}

bool CurrencyController::isShown(const QString& code) const {
    const CurrencyUnit* currency = findCurrency(code);
    // The null test matters: an unknown code gives nullptr, which would otherwise match a row that
    // has no currency yet.
    return currency != nullptr && std::find(rows_.begin(), rows_.end(), currency) != rows_.end();
}

QString CurrencyController::amount(int row) const {
    return isRow(row) ? amounts_[row] : QString();
}

// Gives nullptr for a row out of range as well as for an empty one, so the three text getters
// below show their placeholders in both cases.
const CurrencyUnit* CurrencyController::rowCurrency(int row) const {
    return isRow(row) ? rows_[row] : nullptr;
}

QString CurrencyController::rowCode(int row) const {
    const CurrencyUnit* currency = rowCurrency(row);
    return currency ? currency->code : QStringLiteral("___");
}

QString CurrencyController::rowSymbol(int row) const {
    const CurrencyUnit* currency = rowCurrency(row);
    // U+1F3F3 U+FE0F: the white flag, drawn as an emoji.
    return currency ? currency->symbol : QString::fromUtf8("\U0001F3F3\uFE0F");
}

QString CurrencyController::rowName(int row) const {
    const CurrencyUnit* currency = rowCurrency(row);
    return currency ? currency->name : QStringLiteral("Select");
}

void CurrencyController::refreshRowModel() {
    QList<RecordListModel::Record> records;
    for (int row = 0; row < kRowCount; ++row) {
        // The values must stay in the order of the role names given to the model in the
        // constructor.
        records.append({rowCode(row), rowSymbol(row), rowName(row), amounts_[row]});
    }
    rowModel_->setRecords(std::move(records));
}

void CurrencyController::refreshPickerModel() {
    QList<RecordListModel::Record> records;
    records.reserve(picker_.size());
    for (const CurrencyUnit* currency : picker_) {
        const bool shown = std::find(rows_.begin(), rows_.end(), currency) != rows_.end();
        records.append({currency->code, currency->symbol, currency->name, shown});
    }
    pickerModel_->setRecords(std::move(records));
}

void CurrencyController::setInput(const QString& text) {
    setIfChanged(*this, input_, text, &CurrencyController::inputChanged);
}

void CurrencyController::setAmount(int row, const QString& text) {
    // One signal serves all rows, so a change to one amount rebuilds the records of all three.
    setIfChanged(*this, amounts_[row], text, &CurrencyController::amountsChanged);
}

}  // namespace numbrix
