// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <optional>

#include "storage/key_value_store.h"

namespace numbrix::test {

// The settings store of the QML tests, in memory: fakeSettings.value(key),
// fakeSettings.writeCount, fakeSettings.clear().
class FakeSettings final : public QObject, public KeyValueStore {
    Q_OBJECT
    Q_PROPERTY(int writeCount READ writeCount NOTIFY changed)

public:
    std::optional<QString> read(const QString& key) const override {
        auto it = values_.constFind(key);
        // A missing key gives no value, which differs from a key stored with an empty text.
        return it == values_.constEnd() ? std::nullopt : std::optional<QString>(*it);
    }
    void write(const QString& key, const QString& text) override {
        values_.insert(key, text);
        // Counts each call, even one that stores the text already there, so tests can notice
        // needless writes.
        ++writeCount_;
        emit changed();
    }

    int writeCount() const { return writeCount_; }
    // Unlike read(), gives an empty string for a missing key.
    Q_INVOKABLE QString value(const QString& key) const { return values_.value(key); }

signals:
    void changed();

private:
    QHash<QString, QString> values_;
    int writeCount_ = 0;
};

}  // namespace numbrix::test
