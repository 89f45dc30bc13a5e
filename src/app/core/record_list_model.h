// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

namespace numbrix {

// A list the screens show (units, currencies, currency rows) as records with
// named roles: a delegate reads `name`, `symbol`, `code`, ... instead of
// indexing parallel lists. The controller that owns the list replaces its
// records; views hear only of the rows that changed.
class RecordListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by a controller")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    // One value per role, in the order the roles were given.
    using Record = QVariantList;

    explicit RecordListModel(QList<QByteArray> roles, QObject* parent = nullptr);

    int count() const { return static_cast<int>(records_.size()); }
    const QList<QByteArray>& roles() const { return roles_; }
    const QList<Record>& records() const { return records_; }

    // Replaces the records. Rows whose values differ are reported changed,
    // rows beyond the shorter of the two lists inserted or removed.
    void setRecords(QList<Record> records);

    // The value of `role` in `row`; invalid for a row or role not in the list.
    QVariant value(int row, const QByteArray& role) const;
    // Every row's value of `role` as text, in order.
    QStringList column(const QByteArray& role) const;

    // The record at `row` as {role: value}; empty for a row not in the list.
    Q_INVOKABLE QVariantMap get(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    int roleIndex(const QByteArray& role) const { return static_cast<int>(roles_.indexOf(role)); }

    QList<QByteArray> roles_;
    QList<Record> records_;
};

}  // namespace numbrix
