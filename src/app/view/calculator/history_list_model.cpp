// SPDX-License-Identifier: MIT
#include "app/view/calculator/history_list_model.h"

#include <QLoggingCategory>

namespace numbrix {

// Keeps the history lines in one string list and announces each change to attached views; the list
// changes only between a begin call and its matching end call, which is what keeps the views' rows
// in step with it.
Q_LOGGING_CATEGORY(lcHistory, "numbrix.calculator.history", QtInfoMsg)

HistoryListModel::HistoryListModel(QObject* parent) : QAbstractListModel(parent) {}

void HistoryListModel::appendCalculation(const QString& expression, const QString& result) {
    const int first = count();
    // The last row is inclusive: with 4 lines present, the new ones are rows 4 and 5.
    beginInsertRows(QModelIndex(), first, first + 1);
    lines_.append(expression);
    lines_.append(QStringLiteral("= ") + result);
    endInsertRows();
    emit countChanged();
    qCDebug(lcHistory) << "history lines:" << count();
}

void HistoryListModel::clear() {
    // Without this return an empty list would announce the invalid row range 0 to -1.
    if (lines_.isEmpty()) {
        return;
    }
    beginRemoveRows(QModelIndex(), 0, count() - 1);
    lines_.clear();
    endRemoveRows();
    emit countChanged();
}

int HistoryListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant HistoryListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count() ||
        (role != LineRole && role != Qt::DisplayRole)) {
        return {};
    }
    return lines_.at(index.row());
}

QHash<int, QByteArray> HistoryListModel::roleNames() const {
    return {{LineRole, "line"}};
}

}  // namespace numbrix
