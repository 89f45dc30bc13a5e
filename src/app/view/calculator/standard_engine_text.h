// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace numbrix {

// Engine texts of the standard calculator's expression (UTF-8, display
// symbols). Both write "×" and "÷" as "*" and "/" and rewrite numbers in
// exponent notation, which only a continued result can bring in, into plain
// decimal digits.

// For the live preview: "%" reads as "/100".
std::string standardPreviewText(std::string_view expression);

// For "=": "%" stays, so the engine takes it as its remainder operator.
std::string standardResultText(std::string_view expression);

// Replaces every occurrence of `from` by `to` in one pass.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace numbrix
