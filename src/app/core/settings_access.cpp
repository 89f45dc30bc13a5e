// SPDX-License-Identifier: MIT
#include "app/core/settings_access.h"

#include <QHash>

namespace numbrix {
namespace {

// Hands out one process-wide settings store: the installed one when there is one, otherwise a hash
// held in memory, where reading a key not yet written gives nullopt.
class MemoryOnlyStore final : public KeyValueStore {
public:
    std::optional<QString> read(const QString& key) const override {
        auto it = values_.constFind(key);
        return it == values_.constEnd() ? std::nullopt : std::optional<QString>(*it);
    }
    void write(const QString& key, const QString& text) override { values_.insert(key, text); }

private:
    QHash<QString, QString> values_;
};

KeyValueStore* installedStore = nullptr;

}  // namespace

KeyValueStore& settingsStore() {
    static MemoryOnlyStore fallback;
    return installedStore ? *installedStore : fallback;
}

// The pointer is borrowed and never deleted here, so the store must outlive its use; null brings
// the fallback back.
void setSettingsStore(KeyValueStore* store) {
    installedStore = store;
}

}  // namespace numbrix
