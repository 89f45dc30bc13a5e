// SPDX-License-Identifier: MIT
#include "expression/engine_error.h"

#include <utility>

namespace numbrix::expression {

// Carries the kind and texts of an engine failure, taking ownership of the strings passed in.
EngineError::EngineError(ErrorKind kind, std::string message, std::string description,
                         std::string offendingText)
    : kind_(kind),
      message_(std::move(message)),
      description_(std::move(description)),
      offendingText_(std::move(offendingText)) {}

// Tries the message, then the description, then a fixed text. The pointer may refer to a member
// string, so it must not outlive the exception.
const char* EngineError::what() const noexcept {
    if (!message_.empty()) {
        return message_.c_str();
    }
    return description_.empty() ? "expression failure" : description_.c_str();
}

}  // namespace numbrix::expression
