// SPDX-License-Identifier: MIT
#include "app/view/calculator/call_scanner.h"

namespace numbrix {

std::string replaceSimpleCalls(std::string_view text, std::string_view name, bool skipAfterA,
                               const std::function<std::string(std::string_view)>& replace) {
    std::string out;
    out.reserve(text.size());
    std::size_t copied = 0;  // text before this index is in `out` already
    std::size_t searchFrom = 0;
    while (true) {
        const std::size_t call = text.find(name, searchFrom);
        if (call == std::string_view::npos) {
            break;
        }
        const std::size_t open = call + name.size();
        if (open >= text.size() || text[open] != '(') {
            searchFrom = call + 1;
            continue;
        }
        if (skipAfterA && call > 0 && text[call - 1] == 'a') {
            searchFrom = call + 1;
            continue;
        }
        const std::size_t close = text.find_first_of("()", open + 1);
        if (close == std::string_view::npos) {
            break;  // no later call can close either
        }
        if (text[close] == '(') {
            // Every call starting before this "(" would meet it too; the next
            // possible match is one whose own "(" is this one.
            searchFrom = close - name.size();
            continue;
        }
        out.append(text.substr(copied, call - copied));
        out.append(replace(text.substr(open + 1, close - open - 1)));
        copied = close + 1;
        searchFrom = close + 1;
    }
    out.append(text.substr(copied));
    return out;
}

}  // namespace numbrix
