// SPDX-License-Identifier: MIT
#include "storage/settings_codec.h"

#include <cstddef>

namespace numbrix {
namespace {

using Json = nlohmann::ordered_json;

// A reading of the text that builds nothing and stops at the first bracket
// one level too deep, so that a hostile file costs neither stack nor memory
// in proportion to its depth. The library's own parser keeps its state on the
// heap; it is this limit that keeps everything done with the value afterwards
// shallow.
class NestingCheck {
public:
    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(Json::number_integer_t) { return true; }
    bool number_unsigned(Json::number_unsigned_t) { return true; }
    bool number_float(Json::number_float_t, const Json::string_t&) { return true; }
    bool string(Json::string_t&) { return true; }
    bool binary(Json::binary_t&) { return true; }
    bool key(Json::string_t&) { return true; }
    bool start_object(std::size_t) { return enter(); }
    bool end_object() { return leave(); }
    bool start_array(std::size_t) { return enter(); }
    bool end_array() { return leave(); }
    bool parse_error(std::size_t, const std::string&, const Json::exception&) { return false; }

private:
    bool enter() { return ++depth_ <= kMaxSettingsNesting; }
    bool leave() {
        --depth_;
        return true;
    }

    int depth_ = 0;
};

}  // namespace

std::string encodeSettings(const nlohmann::ordered_json& document) {
    // Replacing invalid UTF-8 instead of throwing keeps a rewrite from failing
    // on a text that never came from a well-formed QString anyway.
    return document.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<nlohmann::ordered_json> decodeSettings(std::string_view bytes) {
    // The parser rejects malformed UTF-8 inside strings and any stray non-ASCII
    // byte outside them, so these calls both decode and parse.
    NestingCheck check;
    if (!Json::sax_parse(bytes, &check)) {
        return std::nullopt;
    }
    auto value = Json::parse(bytes, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace numbrix
