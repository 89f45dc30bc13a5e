// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

namespace numbrix {

// What the controllers need from persistent storage: texts under text keys.
// SettingsStore is the real one; tests use an in-memory fake.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    // The text stored under `key`, or nothing when the key is absent or holds
    // something that is not a text. Never touches the disk.
    virtual std::optional<QString> read(const QString& key) const = 0;

    // Stores `text` under `key` at once; persisting it happens later.
    virtual void write(const QString& key, const QString& text) = 0;
};

}  // namespace numbrix
