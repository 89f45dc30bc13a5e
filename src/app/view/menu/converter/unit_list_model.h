// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

#include <vector>

#include "app/core/record_list_model.h"

namespace numbrix {

// A unit list as the unit pickers show it: one record per unit, in list
// order, with the roles `name` and `symbol`. Any record type with those two
// fields will do (UnitLabel, WeightUnit, ...).
template <class Unit>
RecordListModel* makeUnitListModel(const std::vector<Unit>& units, QObject* parent) {
    auto* model = new RecordListModel({"name", "symbol"}, parent);
    QList<RecordListModel::Record> records;
    records.reserve(static_cast<qsizetype>(units.size()));
    for (const Unit& unit : units) {
        records.append(RecordListModel::Record{unit.name, unit.symbol});
    }
    model->setRecords(std::move(records));
    return model;
}

}  // namespace numbrix
