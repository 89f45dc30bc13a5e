// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "expression/token_type.h"

namespace numbrix::expression {

// A token's text views storage of the Lexer that made it, so a token list is
// valid until that Lexer tokenizes again or goes away.
struct Token {
    std::string_view text;
    TokenType type;

    friend bool operator==(const Token&, const Token&) = default;
};

}  // namespace numbrix::expression
