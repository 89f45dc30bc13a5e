// SPDX-License-Identifier: MIT
#include "numeric/white_space.h"

#include <cstdint>

namespace numbrix {
namespace {

// Trims white space from UTF-8 text one code point at a time, first from the front and then from
// the back. At the front the lead byte tells the length of a sequence; at the back its start has
// to be found by stepping over continuation bytes. Each candidate is decoded and looked up, and
// the first that is not white space ends that side. The result is a view into the caller's bytes,
// so those must outlive it.
bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

bool isWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

// Decodes the code point of `bytes` (one complete sequence); malformed input
// gives a value that is not white space.
char32_t decode(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (bytes.size() == 1) {
        return lead;
    }
    // The lead byte gives its low bits and each later byte six more: E3 80 80 starts as 3 and ends
    // as 0x3000.
    char32_t value = bytes.size() == 2   ? (lead & 0x1F)
                     : bytes.size() == 3 ? (lead & 0x0F)
                                         : (lead & 0x07);
    for (std::size_t i = 1; i < bytes.size(); ++i) {
        if (!isContinuation(static_cast<unsigned char>(bytes[i]))) {
            return 0xFFFFFFFF;
        }
        value = (value << 6) | (static_cast<unsigned char>(bytes[i]) & 0x3F);
    }
    return value;
}

// Never returns 0, so the trimming loop moves forward with each sequence it removes.
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        return 2;
    }
    if ((lead & 0xF0) == 0xE0) {
        return 3;
    }
    return (lead & 0xF8) == 0xF0 ? 4 : 1;
}

}  // namespace

std::string_view trimWhiteSpace(std::string_view text) {
    while (!text.empty()) {
        const std::size_t length = sequenceLength(static_cast<unsigned char>(text.front()));
        // The length is checked first, so a sequence cut off by the end of the text stops the
        // trimming.
        if (length > text.size() || !isWhiteSpace(decode(text.substr(0, length)))) {
            break;
        }
        text.remove_prefix(length);
    }
    while (!text.empty()) {
        std::size_t start = text.size() - 1;
        // Steps back over at most three bytes, as a UTF-8 sequence has no more than four.
        while (start > 0 && text.size() - start < 4 &&
               isContinuation(static_cast<unsigned char>(text[start]))) {
            --start;
        }
        const std::string_view last = text.substr(start);
        // The lead byte found must announce exactly the bytes up to the end; otherwise they do not
        // form one sequence.
        if (sequenceLength(static_cast<unsigned char>(last.front())) != last.size() ||
            !isWhiteSpace(decode(last))) {
            break;
        }
        text.remove_suffix(last.size());
    }
    return text;
}

}  // namespace numbrix
