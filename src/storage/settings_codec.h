// SPDX-License-Identifier: MIT
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace numbrix {

// The files' text: compact JSON, UTF-8 bytes for non-ASCII characters, no
// byte-order mark, keys in document order.
std::string encodeSettings(const nlohmann::ordered_json& document);

// Any JSON value, or nothing when `bytes` is not valid UTF-8 JSON.
std::optional<nlohmann::ordered_json> decodeSettings(std::string_view bytes);

}  // namespace numbrix
