// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cli/convert_tool.h"

namespace numbrix::cli {

// A new instance of the tool registered under `name`, or nullptr.
std::unique_ptr<ConvertTool> makeConvertTool(const std::string& name);

// The registered tool names, sorted.
std::vector<std::string> convertToolNames();

}  // namespace numbrix::cli
