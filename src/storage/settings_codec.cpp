// SPDX-License-Identifier: MIT
#include "storage/settings_codec.h"

namespace numbrix {

std::string encodeSettings(const nlohmann::ordered_json& document) {
    // Replacing invalid UTF-8 instead of throwing keeps a rewrite from failing
    // on a text that never came from a well-formed QString anyway.
    return document.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<nlohmann::ordered_json> decodeSettings(std::string_view bytes) {
    // The parser rejects malformed UTF-8 inside strings and any stray non-ASCII
    // byte outside them, so this one call both decodes and parses.
    auto value = nlohmann::ordered_json::parse(bytes, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace numbrix
