// SPDX-License-Identifier: MIT
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <unordered_map>

namespace numbrix {

// The store's document: keys in first-insertion order, any JSON value under
// them (nested no deeper than decodeSettings allows). An index beside the
// ordered object keeps lookups and updates constant time however many keys
// there are (the object itself searches linearly).
class SettingsDocument {
public:
    SettingsDocument() = default;
    // Takes over `object`, which must be a JSON object.
    explicit SettingsDocument(nlohmann::ordered_json object);

    const nlohmann::ordered_json* find(const std::string& key) const;
    // Replaces the value in place, or appends the key when it is new.
    void set(const std::string& key, nlohmann::ordered_json value);
    // Sets every key of `changes`, in their order.
    void update(const SettingsDocument& changes);

    const nlohmann::ordered_json& object() const { return object_; }
    std::size_t size() const { return index_.size(); }

private:
    nlohmann::ordered_json object_ = nlohmann::ordered_json::object();
    std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace numbrix
