// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace numbrix {

// UTF-16 length of the last character of `text`: 2 for a surrogate pair (an
// unknown key label may bring one), 1 otherwise, 0 for an empty text. Backspace
// removes whole characters, never half of a pair.
inline qsizetype lastCharacterLength(const QString& text) {
    const qsizetype size = text.size();
    if (size >= 2 && text[size - 1].isLowSurrogate() && text[size - 2].isHighSurrogate()) {
        return 2;
    }
    return size == 0 ? 0 : 1;
}

}  // namespace numbrix
