// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

#include "app/keys/logical_key.h"

namespace numbrix {

// The on-screen key label a physical key stands for ("7", "×", "⌫", "=", "C",
// "AC", ...), or nothing for keys the calculators do not use.
std::optional<QString> calculatorKeyLabel(LogicalKey key);

}  // namespace numbrix
