// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace numbrix {

// The two calculators: which keys a paste may type, which screen the
// calculator tab shows.
enum class CalculatorKind { standard, scientific };

// The kind's name where a text stands for it (QML, the command line):
// "standard" or "scientific".
inline QString calculatorKindName(CalculatorKind kind) {
    return kind == CalculatorKind::scientific ? QStringLiteral("scientific")
                                              : QStringLiteral("standard");
}

// The kind named exactly `name`; nothing for any other text.
inline std::optional<CalculatorKind> calculatorKindNamed(QStringView name) {
    if (name == u"standard") {
        return CalculatorKind::standard;
    }
    if (name == u"scientific") {
        return CalculatorKind::scientific;
    }
    return std::nullopt;
}

}  // namespace numbrix
