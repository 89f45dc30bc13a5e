// SPDX-License-Identifier: MIT
#include <map>

#include "cli/convert_tool_registry.h"

namespace numbrix::cli {
namespace {

// Function-local so registrations from static initialisers of other files
// never see it unconstructed.
std::map<std::string, ConvertToolFactory>& tools() {
    static std::map<std::string, ConvertToolFactory> table;
    return table;
}

}  // namespace

bool registerConvertTool(const std::string& name, ConvertToolFactory factory) {
    tools()[name] = std::move(factory);
    return true;
}

std::unique_ptr<ConvertTool> makeConvertTool(const std::string& name) {
    const auto it = tools().find(name);
    return it == tools().end() ? nullptr : it->second();
}

std::vector<std::string> convertToolNames() {
    std::vector<std::string> names;
    for (const auto& [name, factory] : tools()) {
        names.push_back(name);
    }
    return names;
}

}  // namespace numbrix::cli
