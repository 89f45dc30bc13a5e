// SPDX-License-Identifier: MIT
#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>

namespace numbrix::cli {

// One tool of `numbrix-cli convert`: it owns (through the registry) the tool's
// controller, applies actions to it and reports its state.
class ConvertTool {
public:
    enum class Outcome { Applied, Refused, Unknown };

    virtual ~ConvertTool() = default;

    // Applies one action argument ("key:5", "row:1", "from:km", ...).
    // Unknown: not an action of this tool, or an unknown unit (a usage error).
    // Refused: a valid action the controller declined (the command prints
    // "refused" on stderr and goes on).
    virtual Outcome apply(const std::string& action) = 0;

    // The controller's state, fields in the documented order.
    virtual nlohmann::ordered_json state() const = 0;
};

using ConvertToolFactory = std::function<std::unique_ptr<ConvertTool>()>;

// Called from static initialisers of the files that define tools.
bool registerConvertTool(const std::string& name, ConvertToolFactory factory);

}  // namespace numbrix::cli
