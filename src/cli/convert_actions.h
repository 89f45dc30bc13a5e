// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "cli/convert_tool.h"

// Reading the action arguments of `numbrix-cli convert` that several tools
// share: key:K, back, clear, row:N.
namespace numbrix::cli {

// The text after "name:" when `action` starts with it ("from:km" -> "km").
std::optional<std::string_view> actionArgument(std::string_view action, std::string_view name);

// Which keypad keys a tool's "key:K" accepts.
enum class KeypadKeys {
    Decimal,      // "0"-"9" and "."
    Hexadecimal,  // also the letters "A"-"F"
};

bool isKeypadKey(std::string_view key, KeypadKeys keys);

// The row of "row:N" when N is a row number below `rowCount`.
std::optional<int> rowNumber(std::string_view text, int rowCount);

// Applies key:K, back, clear or row:N to a controller with the shared
// vocabulary (addNumber, backspace, clearAll, setActiveRow). Nothing when
// `action` is none of these; Unknown for a key or row the tool does not have.
template <class Controller>
std::optional<ConvertTool::Outcome> applyCommonAction(Controller& controller,
                                                      std::string_view action, KeypadKeys keys,
                                                      int rowCount) {
    using Outcome = ConvertTool::Outcome;
    if (action == "back") {
        controller.backspace();
        return Outcome::Applied;
    }
    if (action == "clear") {
        controller.clearAll();
        return Outcome::Applied;
    }
    if (const auto key = actionArgument(action, "key")) {
        if (!isKeypadKey(*key, keys)) {
            return Outcome::Unknown;
        }
        controller.addNumber(QString::fromLatin1(key->data(), static_cast<qsizetype>(key->size())));
        return Outcome::Applied;
    }
    if (const auto row = actionArgument(action, "row")) {
        const std::optional<int> number = rowNumber(*row, rowCount);
        if (!number) {
            return Outcome::Unknown;
        }
        controller.setActiveRow(*number);
        return Outcome::Applied;
    }
    return std::nullopt;
}

// {"name": ..., "symbol": ...}, or null for a row without a unit.
nlohmann::ordered_json unitJson(const QString& name, const QString& symbol);

}  // namespace numbrix::cli
