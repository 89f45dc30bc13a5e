// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace numbrix {

// Where an expression holds the text of the result it continued from
// ("1.5e+20×2"): the scientific calculator reads that span as one number,
// where elsewhere an "e" is the constant e.
struct ContinuedResultSpan {
    qsizetype begin = 0;
    qsizetype length = 0;
    friend bool operator==(const ContinuedResultSpan&, const ContinuedResultSpan&) = default;
};

// One finished calculation: the expression as typed and its value as shown.
struct HistoryCalculation {
    QString expression;
    QString value;
    std::optional<ContinuedResultSpan> continuedResult;
};

// A calculator's history as the display shows it: one row per finished
// calculation, oldest first, each shown as two lines (the expression, then
// "= " and the value). It only grows at the end or is emptied, and tells
// views exactly that (a row inserted at the end, all rows removed), so a
// view keeps the items it has and builds only what comes into sight: a key
// costs the same after ten thousand calculations as after none.
class HistoryListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by a calculator controller")
    // Calculations, not lines.
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // Every line at once (two per calculation), for scripts and tests; views
    // read the rows.
    Q_PROPERTY(QStringList lines READ lines NOTIFY countChanged)

public:
    enum Role {
        ExpressionRole = Qt::UserRole + 1,  // "12×3"
        ValueRole,                          // "36"
        SpokenRole,                         // "12 times 3 equals 36"
        SpokenExpressionRole,               // "12 times 3", its line as read alone
        SpokenValueRole,                    // "equals 36", its line as read alone
    };

    explicit HistoryListModel(QObject* parent = nullptr);

    int count() const { return static_cast<int>(calculations_.size()); }
    // The lines as shown: each expression, then "= " and its value.
    QStringList lines() const;
    // The calculation at `row`, or null outside the history.
    const HistoryCalculation* at(int row) const;

    // Appends a calculation (two lines on the display).
    void appendCalculation(const QString& expression, const QString& value,
                           std::optional<ContinuedResultSpan> continuedResult = std::nullopt);
    // Removes every calculation; reports nothing when there is none.
    void clear();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    std::vector<HistoryCalculation> calculations_;
};

}  // namespace numbrix
