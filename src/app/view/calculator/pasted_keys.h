// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>
#include <QStringView>

#include <optional>

#include "app/view/calculator/calculator_kind.h"

namespace numbrix {

// Longest text a paste accepts, in characters; a longer one is refused whole.
inline constexpr qsizetype kMaxPastedCharacters = 10000;

// The on-screen key labels that type `text` into a calculator of that kind,
// one per usable character, in order: digits, ".", "+", "-", "*" or "×",
// "/" or "÷", "%", and on the scientific calculator "(", ")" and "^". Other
// characters (letters, spaces, "=", a thousands comma, ...) are skipped.
// Nothing when the text is longer than kMaxPastedCharacters.
std::optional<QStringList> pastedKeyLabels(QStringView text, CalculatorKind kind);

}  // namespace numbrix
