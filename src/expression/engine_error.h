// SPDX-License-Identifier: MIT
#pragma once

#include <exception>
#include <string>

namespace numbrix::expression {

// Format errors come from tokenizing and parsing, evaluation errors from
// evaluating a tree.
enum class ErrorKind { Format, Evaluation };

// The engine's one failure type. `message()` is the engine's own diagnostic
// text ("Mismatched parenthesis.") and is empty for failures that have none;
// `what()` is never empty: it falls back to a short description.
class EngineError : public std::exception {
public:
    EngineError(ErrorKind kind, std::string message, std::string description = {},
                std::string offendingText = {});

    ErrorKind kind() const { return kind_; }
    const std::string& message() const { return message_; }
    // The text the failure is about, e.g. the malformed number of "Invalid double".
    const std::string& offendingText() const { return offendingText_; }
    const char* what() const noexcept override;

private:
    ErrorKind kind_;
    std::string message_;
    std::string description_;
    std::string offendingText_;
};

}  // namespace numbrix::expression
