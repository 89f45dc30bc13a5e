// SPDX-License-Identifier: MIT
#include "storage/settings_document.h"

#include <utility>
#include <vector>

namespace numbrix {
namespace {

using Object = nlohmann::ordered_json::object_t;

// The ordered object is a vector of pairs underneath; appending through the
// vector skips the linear search for an existing key that we already did.
using Entries = std::vector<Object::value_type, Object::allocator_type>;

Entries& entriesOf(Object& object) {
    return static_cast<Entries&>(object);
}
const Entries& entriesOf(const Object& object) {
    return static_cast<const Entries&>(object);
}

}  // namespace

// The index maps each key to its position in the vector. Positions stay valid because entries are
// only appended or overwritten, never removed or moved to another place.
SettingsDocument::SettingsDocument(nlohmann::ordered_json object) : object_(std::move(object)) {
    const auto& entries = entriesOf(object_.get_ref<const Object&>());
    index_.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        index_.emplace(entries[i].first, i);
    }
}

// Null means the key is absent; a stored JSON null still gives a pointer. A later set() that
// appends may reallocate the entries and leave the pointer dangling.
const nlohmann::ordered_json* SettingsDocument::find(const std::string& key) const {
    const auto it = index_.find(key);
    if (it == index_.end()) {
        return nullptr;
    }
    return &entriesOf(object_.get_ref<const Object&>())[it->second].second;
}

void SettingsDocument::set(const std::string& key, nlohmann::ordered_json value) {
    auto& entries = entriesOf(object_.get_ref<Object&>());
    // The size before appending is the position a new key will get: with three entries, it is
    // indexed as 3. For a known key, try_emplace leaves the index alone and yields the old
    // position.
    const auto [it, inserted] = index_.try_emplace(key, entries.size());
    if (inserted) {
        entries.emplace_back(key, std::move(value));
    } else {
        entries[it->second].second = std::move(value);
    }
}

void SettingsDocument::update(const SettingsDocument& changes) {
    for (const auto& [key, value] : entriesOf(changes.object_.get_ref<const Object&>())) {
        set(key, value);
    }
}

}  // namespace numbrix
