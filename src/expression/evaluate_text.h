// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace numbrix::expression {

// Parses the text with a new parser and evaluates it with an empty context.
// Throws EngineError on any failure.
double evaluateText(std::string_view engineText);

}  // namespace numbrix::expression
