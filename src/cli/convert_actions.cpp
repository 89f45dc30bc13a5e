// SPDX-License-Identifier: MIT
#include "cli/convert_actions.h"

namespace numbrix::cli {

// Parses the pieces of a convert action and builds the JSON for a unit. The helpers keep no state;
// actionArgument splits off the argument that isKeypadKey or rowNumber then checks. The colon must
// directly follow the name, so "keys:1" does not match "key", while "key:" gives an empty
// argument.
std::optional<std::string_view> actionArgument(std::string_view action, std::string_view name) {
    if (action.size() <= name.size() || action.substr(0, name.size()) != name ||
        action[name.size()] != ':') {
        return std::nullopt;
    }
    return action.substr(name.size() + 1);
}

bool isKeypadKey(std::string_view key, KeypadKeys keys) {
    if (key.size() != 1) {
        return false;
    }
    const char c = key.front();
    if ((c >= '0' && c <= '9') || c == '.') {
        return true;
    }
    return keys == KeypadKeys::Hexadecimal && c >= 'A' && c <= 'F';
}

// Rows count from 0 and take a single digit: with rowCount 3, "2" passes, but "3" and "02" do not.
std::optional<int> rowNumber(std::string_view text, int rowCount) {
    if (text.size() != 1 || text.front() < '0' || text.front() > '9') {
        return std::nullopt;
    }
    const int row = text.front() - '0';
    return row < rowCount ? std::optional<int>(row) : std::nullopt;
}

nlohmann::ordered_json unitJson(const QString& name, const QString& symbol) {
    if (name.isEmpty() && symbol.isEmpty()) {
        return nullptr;
    }
    return {{"name", name.toStdString()}, {"symbol", symbol.toStdString()}};
}

}  // namespace numbrix::cli
