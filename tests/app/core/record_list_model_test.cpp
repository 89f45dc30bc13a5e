// SPDX-License-Identifier: MIT
#include "app/core/record_list_model.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace numbrix {
namespace {

using Records = QList<RecordListModel::Record>;

// Turns pairs of UTF-8 literals into records. The fields are in the order of the role names the
// tests give the model: name first, then symbol.
Records units(std::initializer_list<std::pair<const char*, const char*>> rows) {
    Records records;
    for (const auto& [name, symbol] : rows) {
        records.append({QString::fromUtf8(name), QString::fromUtf8(symbol)});
    }
    return records;
}

TEST(RecordListModel, DelegatesReadRecordsByRoleName) {
    RecordListModel model({"name", "symbol"});
    model.setRecords(units({{"Kilogram", "kg"}, {"Gram", "g"}}));
    const QHash<int, QByteArray> roles = model.roleNames();
    ASSERT_EQ(roles.size(), 2);
    // Looks the role number up by its name, so the test does not depend on which numbers the model
    // assigns.
    const int symbolRole = roles.key("symbol");
    EXPECT_EQ(model.data(model.index(1), symbolRole), "g");
    EXPECT_EQ(model.data(model.index(1), Qt::DisplayRole), QVariant());
    EXPECT_EQ(model.get(0), (QVariantMap{{"name", "Kilogram"}, {"symbol", "kg"}}));
    EXPECT_EQ(model.column("name"), QStringList({"Kilogram", "Gram"}));
    // Outside the list: nothing, never a crash.
    EXPECT_TRUE(model.get(2).isEmpty());
    EXPECT_TRUE(model.get(-1).isEmpty());
    EXPECT_FALSE(model.value(0, "code").isValid());
    EXPECT_FALSE(model.data(model.index(5), symbolRole).isValid());
}

TEST(RecordListModel, TellsViewsOnlyWhatChanged) {
    RecordListModel model({"name", "symbol"});
    model.setRecords(units({{"A", "a"}, {"B", "b"}, {"C", "c"}}));
    // The spies are attached after the first fill, so its three inserted rows are not counted.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy count(&model, &RecordListModel::countChanged);

    model.setRecords(units({{"A", "a"}, {"B", "b2"}, {"C", "c"}}));
    ASSERT_EQ(changed.count(), 1);
    // Only "b" became "b2", so the reported range starts at row 1 and the row count stays silent.
    EXPECT_EQ(changed.first().at(0).value<QModelIndex>().row(), 1);
    EXPECT_EQ(count.count(), 0);

    model.setRecords(units({{"A", "a"}}));  // a narrower filter
    ASSERT_EQ(removed.count(), 1);
    // Arguments 1 and 2 of rowsRemoved are the first and last row, both included: rows 1 to 2 go,
    // one row stays.
    EXPECT_EQ(removed.first().at(1).toInt(), 1);
    EXPECT_EQ(removed.first().at(2).toInt(), 2);
    EXPECT_EQ(model.count(), 1);

    // Going from one row to two, row 0 changes in place from A to Z and row 1 is inserted. That
    // makes the second dataChanged, and the second countChanged after the step from 3 to 1.
    model.setRecords(units({{"Z", "z"}, {"B", "b"}}));
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted.first().at(1).toInt(), 1);
    EXPECT_EQ(model.column("symbol"), QStringList({"z", "b"}));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(count.count(), 2);
    EXPECT_EQ(reset.count(), 0);
}

}  // namespace
}  // namespace numbrix
