// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace numbrix::test {

// The document the crash helper writes at step `n`: the same keys every time,
// in the same order, with a padding text whose length swings between nothing
// and a few pages so that rewrites both grow and shrink the file.
inline std::vector<std::pair<QString, QString>> crashState(long n) {
    return {
        {QStringLiteral("counter"), QString::number(n)},
        {QStringLiteral("pad"),
         QString(static_cast<int>((n * 1237) % 9001), QChar(static_cast<char16_t>(u'a' + n % 26)))},
        {QStringLiteral("unit"), n % 2 == 0 ? QStringLiteral("°C") : QStringLiteral("km²")},
    };
}

}  // namespace numbrix::test
