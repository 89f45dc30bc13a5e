// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace numbrix::expression {

// Parses the text and evaluates it with an empty context, reusing the calling
// thread's engine buffers (see TextEvaluator). Throws EngineError on any
// failure.
double evaluateText(std::string_view engineText);

}  // namespace numbrix::expression
