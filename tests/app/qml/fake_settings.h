// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

#include "support/memory_key_value_store.h"

namespace numbrix::test {

// The settings store of the QML tests: the C++ tests' in-memory store, seen
// from QML as fakeSettings.value(key) and fakeSettings.writeCount.
class FakeSettings final : public QObject, public MemoryKeyValueStore {
    Q_OBJECT
    Q_PROPERTY(int writeCount READ writeCount NOTIFY changed)

public:
    void write(const QString& key, const QString& text) override {
        MemoryKeyValueStore::write(key, text);
        emit changed();
    }

    Q_INVOKABLE QString value(const QString& key) const { return values().value(key); }

signals:
    void changed();
};

}  // namespace numbrix::test
