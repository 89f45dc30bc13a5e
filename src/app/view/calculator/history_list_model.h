// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QStringList>

namespace numbrix {

// A calculator's history as the display shows it: one text per line, oldest
// first, two lines per finished calculation. It only grows at the end or is
// emptied, and tells views exactly that (rows inserted at the end, all rows
// removed), so a view keeps the items it has and builds only what comes into
// sight: a key costs the same after ten thousand calculations as after none.
class HistoryListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by a calculator controller")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // Every line at once, for scripts and tests; views read the rows.
    Q_PROPERTY(QStringList lines READ lines NOTIFY countChanged)

public:
    // The one role: the line's text.
    enum Role { LineRole = Qt::UserRole + 1 };

    explicit HistoryListModel(QObject* parent = nullptr);

    int count() const { return static_cast<int>(lines_.size()); }
    const QStringList& lines() const { return lines_; }

    // Appends the expression and "= " followed by its result.
    void appendCalculation(const QString& expression, const QString& result);
    // Removes every line; reports nothing when there is none.
    void clear();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    QStringList lines_;
};

}  // namespace numbrix
