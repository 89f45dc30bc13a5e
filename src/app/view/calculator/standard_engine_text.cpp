// SPDX-License-Identifier: MIT
#include "app/view/calculator/standard_engine_text.h"

#include "app/view/calculator/plain_exponent_numbers.h"

namespace numbrix {

// Rewrites calculator text by literal replacement; the preview is derived from the result text, so
// both share operators and number forms.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) {
        return std::string(text);
    }
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (true) {
        const std::size_t hit = text.find(from, pos);
        if (hit == std::string_view::npos) {
            out.append(text.substr(pos));
            return out;
        }
        out.append(text.substr(pos, hit - pos));
        out.append(to);
        // Continues behind the match in the source, so inserted text is not searched again and
        // cannot cause an endless loop.
        pos = hit + from.size();
    }
}

std::string standardResultText(std::string_view expression) {
    return rewriteExponentNumbers(replaceAll(replaceAll(expression, "×", "*"), "÷", "/"));
}

std::string standardPreviewText(std::string_view expression) {
    return replaceAll(standardResultText(expression), "%", "/100");
}

}  // namespace numbrix
