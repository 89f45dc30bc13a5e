// SPDX-License-Identifier: MIT
// numbrix-cli eval [--] EXPR...: each expression through the engine alone.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli_commands.h"
#include "expression/engine_error.h"
#include "expression/evaluate_text.h"
#include "numeric/number_text.h"

namespace numbrix::cli {
namespace {

// Keeps the one-line-per-expression promise: control characters from the
// expression (they can reach a message through a name) are written escaped.
std::string oneLine(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // The test is made on the unsigned byte: where char is signed, the bytes of a multi-byte
        // UTF-8 character would be negative and look like control characters. As unsigned they are
        // 0x80 or more and pass unchanged.
        if (byte >= 0x20 && byte != 0x7F) {
            out.push_back(c);
            continue;
        }
        const char* hex = "0123456789abcdef";
        out += c == '\n' ? "\\n" : c == '\r' ? "\\r" : c == '\t' ? "\\t" : "";
        // Newline, return and tab already have their short form; other control bytes are written
        // as two hex digits, so 0x1B becomes \x1b.
        if (c != '\n' && c != '\r' && c != '\t') {
            out += "\\x";
            out.push_back(hex[byte >> 4]);
            out.push_back(hex[byte & 0xF]);
        }
    }
    return out;
}

std::string failureLine(const expression::EngineError& error) {
    std::string line =
        error.kind() == expression::ErrorKind::Format ? "error format: " : "error evaluation: ";
    if (error.message().empty()) {
        line += error.what();  // the engine's short description
        return line;
    }
    line += error.message();
    // This message does not name its subject, so the text is added: "Invalid double: 1.2.3".
    // Others, such as "Variable not bound: x", already carry it.
    if (error.message() == "Invalid double" && !error.offendingText().empty()) {
        line += ": " + error.offendingText();
    }
    return line;
}

// Turns an engine failure into an ordinary output line, so one bad expression does not stop those
// after it.
std::string resultLine(const std::string& text) {
    try {
        return doubleToText(expression::evaluateText(text));
    } catch (const expression::EngineError& error) {
        return failureLine(error);
    }
}

}  // namespace

// Works in two passes: all arguments are sorted out before any is evaluated, so a usage error
// prints no results. Failed expressions still end in kExitOk.
int runEval(const std::vector<std::string>& args) {
    std::vector<const std::string*> expressions;
    bool optionsEnded = false;
    for (const std::string& arg : args) {
        // Only the first "--" is a separator, and a later one is an expression. "--5" alone is an
        // unknown option, but after "--" it is evaluated.
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg.size() > 2 && arg.starts_with("--")) {
            // eval has no options; single-dash texts such as -2^2 are expressions.
            std::fprintf(stderr, "numbrix-cli eval: unknown option '%s'\n", arg.c_str());
            return kExitUsage;
        } else {
            expressions.push_back(&arg);
        }
    }
    if (expressions.empty()) {
        std::fprintf(stderr,
                     "numbrix-cli eval: no expression (usage: numbrix-cli eval [--] EXPR...)\n");
        return kExitUsage;
    }
    for (const std::string* expression : expressions) {
        // The newline is added after escaping, or it would be escaped too.
        const std::string line = oneLine(resultLine(*expression)) + "\n";
        std::fwrite(line.data(), 1, line.size(), stdout);
    }
    std::fflush(stdout);
    return kExitOk;
}

}  // namespace numbrix::cli
