// SPDX-License-Identifier: MIT
#include "app/view/currency/currency_controller.h"

#include <algorithm>

#include "app/core/controller_factory.h"
#include "app/view/currency/currency_math.h"

namespace numbrix {

NUMBRIX_REGISTER_CONTROLLER(CurrencyController)

namespace {

const QString kPoint = QStringLiteral(".");
const QString kZero = QStringLiteral("0");

}  // namespace

void CurrencyController::onInit() {
    filter(QString());
    const auto& table = allCurrencies();
    for (int row = 0; row < kRowCount; ++row) {
        rows_[row] = &table[row];
    }
    emit rowCurrenciesChanged();
    convert();
}

void CurrencyController::convert() {
    for (const CurrencyUnit* currency : rows_) {
        if (currency == nullptr) {
            return;
        }
    }
    const double amount = typedAmount(input_);
    const double sourceRate = rows_[activeRow_]->rate;
    setAmount(activeRow_, input_);
    for (int row = 0; row < kRowCount; ++row) {
        if (row != activeRow_) {
            setAmount(row, convertedAmountText(amount, sourceRate, rows_[row]->rate));
        }
    }
}

void CurrencyController::addNumber(const QString& key) {
    if (key == kPoint && input_.contains(kPoint)) {
        return;  // a second point is ignored outright; the entry stays fresh
    }
    if (freshEntry_) {
        setInput(key == kPoint ? QStringLiteral("0.") : key);
        freshEntry_ = false;
    } else if (input_ == kZero && key != kPoint) {
        setInput(key);
    } else {
        setInput(input_ + key);
    }
    convert();
}

void CurrencyController::backspace() {
    setInput(input_.size() <= 1 ? kZero : input_.chopped(1));
    convert();
}

void CurrencyController::clearAll() {
    setInput(kZero);
    for (int row = 0; row < kRowCount; ++row) {
        setAmount(row, kZero);
    }
    freshEntry_ = true;
    convert();
}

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
    const auto kept = filterCurrencies(query);
    QList<const CurrencyUnit*> next(kept.begin(), kept.end());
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
    return currency != nullptr && std::find(rows_.begin(), rows_.end(), currency) != rows_.end();
}

QStringList CurrencyController::amounts() const {
    return {amounts_.begin(), amounts_.end()};
}

QString CurrencyController::amount(int row) const {
    return isRow(row) ? amounts_[row] : QString();
}

const CurrencyUnit* CurrencyController::rowCurrency(int row) const {
    return isRow(row) ? rows_[row] : nullptr;
}

QStringList CurrencyController::rowCodes() const {
    QStringList codes;
    for (const CurrencyUnit* currency : rows_) {
        codes.append(currency ? currency->code : QString());
    }
    return codes;
}

QStringList CurrencyController::rowSymbols() const {
    QStringList symbols;
    for (const CurrencyUnit* currency : rows_) {
        symbols.append(currency ? currency->symbol : QString());
    }
    return symbols;
}

QStringList CurrencyController::rowNames() const {
    QStringList names;
    for (const CurrencyUnit* currency : rows_) {
        names.append(currency ? currency->name : QString());
    }
    return names;
}

QStringList CurrencyController::pickerCodes() const {
    QStringList codes;
    for (const CurrencyUnit* currency : picker_) {
        codes.append(currency->code);
    }
    return codes;
}

QStringList CurrencyController::pickerNames() const {
    QStringList names;
    for (const CurrencyUnit* currency : picker_) {
        names.append(currency->name);
    }
    return names;
}

void CurrencyController::setSearchText(const QString& text) {
    if (text != searchText_) {
        searchText_ = text;
        emit searchTextChanged();
    }
}

void CurrencyController::setInput(const QString& text) {
    if (text != input_) {
        input_ = text;
        emit inputChanged();
    }
}

void CurrencyController::setAmount(int row, const QString& text) {
    if (text != amounts_[row]) {
        amounts_[row] = text;
        emit amountsChanged();
    }
}

}  // namespace numbrix
