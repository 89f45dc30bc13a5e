// SPDX-License-Identifier: MIT
#include "app/view/calculator/history_list_model.h"

#include <QLoggingCategory>

#include "app/view/calculator/spoken_calculation.h"

namespace numbrix {

// Keeps the finished calculations in a vector and serves them to views row by row, building the
// spoken texts on each read instead of storing them. Appending and clearing wrap the vector change
// in the model's begin and end calls and then emit countChanged, which also announces the new
// lines. Row reads go through at(), so its range check covers data() too.
Q_LOGGING_CATEGORY(lcHistory, "numbrix.calculator.history", QtInfoMsg)

HistoryListModel::HistoryListModel(QObject* parent) : QAbstractListModel(parent) {}

QStringList HistoryListModel::lines() const {
    QStringList lines;
    lines.reserve(2 * count());
    for (const HistoryCalculation& calculation : calculations_) {
        lines.append(calculation.expression);
        lines.append(QStringLiteral("= ") + calculation.value);
    }
    return lines;
}

// The pointer leads into the vector, so it must not be kept across an append or a clear.
const HistoryCalculation* HistoryListModel::at(int row) const {
    return row >= 0 && row < count() ? &calculations_[static_cast<std::size_t>(row)] : nullptr;
}

void HistoryListModel::appendCalculation(const QString& expression, const QString& value,
                                         std::optional<ContinuedResultSpan> continuedResult) {
    const int row = count();
    // The new row's index is the old count: with 3 calculations stored, first and last are both 3.
    beginInsertRows(QModelIndex(), row, row);
    calculations_.push_back(HistoryCalculation{expression, value, continuedResult});
    endInsertRows();
    emit countChanged();
    qCDebug(lcHistory) << "history lines:" << 2 * count();  // two shown per calculation
}

void HistoryListModel::clear() {
    // Without this return, an empty history would announce the invalid row range 0 to -1.
    if (calculations_.empty()) {
        return;
    }
    beginRemoveRows(QModelIndex(), 0, count() - 1);
    calculations_.clear();
    calculations_.shrink_to_fit();
    endRemoveRows();
    emit countChanged();
}

int HistoryListModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a row, and the rows of a flat list have no children.
    return parent.isValid() ? 0 : count();
}

QVariant HistoryListModel::data(const QModelIndex& index, int role) const {
    const HistoryCalculation* calculation = index.isValid() ? at(index.row()) : nullptr;
    if (calculation == nullptr) {
        return {};
    }
    switch (role) {
        case ExpressionRole:
        case Qt::DisplayRole:
            return calculation->expression;
        case ValueRole:
            return calculation->value;
        case SpokenRole:
            return spokenCalculation(calculation->expression, calculation->value);
        case SpokenExpressionRole:
            return spokenExpression(calculation->expression);
        case SpokenValueRole:
            return QStringLiteral("equals ") + spokenValue(calculation->value);
        default:
            return {};
    }
}

QHash<int, QByteArray> HistoryListModel::roleNames() const {
    return {{ExpressionRole, "expression"},
            {ValueRole, "value"},
            {SpokenRole, "spoken"},
            {SpokenExpressionRole, "spokenExpression"},
            {SpokenValueRole, "spokenValue"}};
}

}  // namespace numbrix
