// SPDX-License-Identifier: MIT
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace numbrix {

// How deeply a stored document may nest: the object itself is one level, a
// text under one of its keys needs no more. The store writes texts only; the
// room above that is for values a person may have added by hand. Copying and
// encoding a value recurse once per level, so a deeper text is refused before
// it is ever turned into a value.
inline constexpr int kMaxSettingsNesting = 16;

// The files' text: compact JSON, UTF-8 bytes for non-ASCII characters, no
// byte-order mark, keys in document order. `document` must come from
// decodeSettings or be built from texts.
std::string encodeSettings(const nlohmann::ordered_json& document);

// Any JSON value nested at most kMaxSettingsNesting levels deep, or nothing
// when `bytes` is not valid UTF-8 JSON or nests deeper.
std::optional<nlohmann::ordered_json> decodeSettings(std::string_view bytes);

}  // namespace numbrix
