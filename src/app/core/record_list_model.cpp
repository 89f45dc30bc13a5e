// SPDX-License-Identifier: MIT
#include "app/core/record_list_model.h"

#include <algorithm>

namespace numbrix {

// Stores each record as a list of values whose positions match the role list, so a role's index is
// also its column. Views reach a value through data() with a role number, other callers through
// value() with a role name, and both end in the same bounds checks. Replacing the records updates
// rows in place, then grows or shrinks the tail.
RecordListModel::RecordListModel(QList<QByteArray> roles, QObject* parent)
    : QAbstractListModel(parent), roles_(std::move(roles)) {}

void RecordListModel::setRecords(QList<Record> records) {
    const int oldCount = count();
    const int newCount = static_cast<int>(records.size());
    const int shared = std::min(oldCount, newCount);
    // Rows are compared by position, so a record inserted at the front marks the following rows
    // changed wherever their values differ.
    for (int row = 0; row < shared; ++row) {
        if (records_[row] != records[row]) {
            records_[row] = records[row];
            emit dataChanged(index(row), index(row));
        }
    }
    if (newCount < oldCount) {
        // The range is inclusive: going from 5 records to 3 removes rows 3 to 4. The begin and end
        // calls must enclose the change itself.
        beginRemoveRows({}, newCount, oldCount - 1);
        records_.resize(newCount);
        endRemoveRows();
    } else if (newCount > oldCount) {
        beginInsertRows({}, oldCount, newCount - 1);
        records_.append(records.mid(oldCount));
        endInsertRows();
    }
    if (newCount != oldCount) {
        emit countChanged();
    }
}

QVariant RecordListModel::value(int row, const QByteArray& role) const {
    const int column = roleIndex(role);
    if (row < 0 || row >= count() || column < 0 || column >= records_[row].size()) {
        return {};
    }
    return records_[row][column];
}

QStringList RecordListModel::column(const QByteArray& role) const {
    QStringList values;
    values.reserve(records_.size());
    for (int row = 0; row < count(); ++row) {
        // A missing value becomes an empty string, so positions still match row numbers.
        values.append(value(row, role).toString());
    }
    return values;
}

QVariantMap RecordListModel::get(int row) const {
    QVariantMap record;
    if (row < 0 || row >= count()) {
        return record;
    }
    for (const QByteArray& role : roles_) {
        record.insert(QString::fromUtf8(role), value(row, role));
    }
    return record;
}

int RecordListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: rows have no children.
    return parent.isValid() ? 0 : count();
}

QVariant RecordListModel::data(const QModelIndex& index, int role) const {
    const int column = role - Qt::UserRole;
    if (!index.isValid() || column < 0 || column >= roles_.size()) {
        return {};
    }
    return value(index.row(), roles_[column]);
}

QHash<int, QByteArray> RecordListModel::roleNames() const {
    QHash<int, QByteArray> names;
    for (int column = 0; column < roles_.size(); ++column) {
        names.insert(Qt::UserRole + column, roles_[column]);
    }
    return names;
}

}  // namespace numbrix
