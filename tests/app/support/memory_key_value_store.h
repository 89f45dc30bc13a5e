// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QString>

#include <optional>

#include "app/core/settings_access.h"
#include "storage/key_value_store.h"

namespace numbrix::test {

// A KeyValueStore that keeps its texts in memory and counts the writes, so a
// test can check what a controller remembered and how often it wrote. The QML
// tests' store (qml/fake_settings.h) adds a change signal to it.
class MemoryKeyValueStore : public KeyValueStore {
public:
    std::optional<QString> read(const QString& key) const override {
        auto it = values_.constFind(key);
        return it == values_.constEnd() ? std::nullopt : std::optional<QString>(*it);
    }
    void write(const QString& key, const QString& text) override {
        values_.insert(key, text);
        ++writeCount_;
    }

    const QHash<QString, QString>& values() const { return values_; }
    int writeCount() const { return writeCount_; }

private:
    QHash<QString, QString> values_;
    int writeCount_ = 0;
};

// Installs a fresh in-memory store as the settings store for the lifetime of
// the object (typically a fixture member) and uninstalls it afterwards.
class ScopedMemorySettings {
public:
    ScopedMemorySettings() { setSettingsStore(&store_); }
    ~ScopedMemorySettings() { setSettingsStore(nullptr); }
    ScopedMemorySettings(const ScopedMemorySettings&) = delete;
    ScopedMemorySettings& operator=(const ScopedMemorySettings&) = delete;

    MemoryKeyValueStore& store() { return store_; }

private:
    MemoryKeyValueStore store_;
};

}  // namespace numbrix::test
