// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <ostream>

// Runs the built numbrix-cli for end-to-end tests.
namespace numbrix::testing {

struct CliResult {
    int exitCode = -1;
    bool crashed = false;  // killed by a signal, or did not finish in time
    QByteArray out;        // stdout, raw bytes
    QByteArray err;        // stderr, raw bytes

    QString outText() const { return QString::fromUtf8(out); }
    QString errText() const { return QString::fromUtf8(err); }
    // stdout split into lines, without the final empty one.
    QStringList outLines() const;
};

// `env`: the environment of the run; the test's own environment when null.
CliResult runCli(const QStringList& args, const QProcessEnvironment* env = nullptr);

}  // namespace numbrix::testing

// Lets GoogleTest print QStrings (and so QStringLists) as readable UTF-8.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
