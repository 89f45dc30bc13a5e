// SPDX-License-Identifier: MIT
#include "app/view/calculator/finite_number_text.h"

#include <cmath>
#include <optional>

#include "numeric/number_text.h"

namespace numbrix {

// Two checks on number text: one parses it and rejects infinities and NaN, the other looks only at
// its characters.
bool isFiniteNumberText(const QString& text) {
    const std::optional<double> value = textToDouble(text.toStdString());
    return value && std::isfinite(*value);
}

bool isTypableNumberText(const QString& text) {
    // A lone point has no digit and fails, but "5." and ".5" pass.
    if (text.isEmpty() || text.count(u'.') > 1 || text == u".") {
        return false;
    }
    for (QChar c : text) {
        if (c != u'.' && (c < u'0' || c > u'9')) {
            return false;
        }
    }
    return true;
}

}  // namespace numbrix
