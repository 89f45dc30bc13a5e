// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

namespace numbrix::test {

// Presses the space-separated key labels of `keys` in order ("1 2 × 3 =").
template <class Calculator>
void press(Calculator& calculator, const char* keys) {
    for (const QString& label : QString::fromUtf8(keys).split(u' ', Qt::SkipEmptyParts)) {
        calculator.onButtonClick(label);
    }
}

// The history written as one text, entries separated by " | ", so a table
// row can state it in one literal.
inline QString joinedHistory(const QStringList& history) {
    return history.join(u" | ");
}

}  // namespace numbrix::test
