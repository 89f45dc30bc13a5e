// SPDX-License-Identifier: MIT
#pragma once

namespace numbrix {

// The two calculators: which keys a paste may type, which screen the
// calculator tab shows.
enum class CalculatorKind { standard, scientific };

}  // namespace numbrix
