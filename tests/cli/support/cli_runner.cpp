// SPDX-License-Identifier: MIT
#include "support/cli_runner.h"

#include <QProcess>

namespace numbrix::testing {

// Starts the command line program, waits for it to end and collects output, exit code and crash
// state in a CliResult. outLines splits that output without the empty piece after the last line
// break.
QStringList CliResult::outLines() const {
    QStringList lines = outText().split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

CliResult runCli(const QStringList& args, const QProcessEnvironment* env) {
    constexpr int kTimeoutMs = 60000;
    QProcess process;
    if (env != nullptr) {
        process.setProcessEnvironment(*env);
    }
    process.start(QStringLiteral(NUMBRIX_CLI_PATH), args);
    CliResult result;
    if (!process.waitForStarted(kTimeoutMs)) {
        result.crashed = true;
        result.err = process.errorString().toUtf8();
        return result;
    }
    process.closeWriteChannel();
    const bool finished = process.waitForFinished(kTimeoutMs);
    if (!finished) {
        process.kill();
        process.waitForFinished();
    }
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
#ifdef _WIN32
    // Standard output is in text mode on Windows: every line ends in CR LF,
    // as Windows programs write them. The tests compare the lines.
    result.out.replace("\r\n", "\n");
    result.err.replace("\r\n", "\n");
#endif
    result.crashed = !finished || process.exitStatus() != QProcess::NormalExit;
    result.exitCode = result.crashed ? -1 : process.exitCode();
    return result;
}

}  // namespace numbrix::testing
