// SPDX-License-Identifier: MIT
#include "quantora_process.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcessEnvironment>

#ifdef Q_OS_WIN
#include <windows.h>

#include <tlhelp32.h>
#endif

namespace numbrix::test {

namespace {

// Offscreen where a signal closes the program. On Windows the desktop
// closes a program by sending WM_CLOSE to its windows, so it runs with real
// ones there.
QProcessEnvironment offscreen() {
    // A copy of the test's own environment, so the changes reach only the started program.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
#ifdef Q_OS_WIN
    // Removed rather than left alone: an inherited "offscreen" would leave no real window to
    // receive WM_CLOSE.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
#else
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
#endif
    return env;
}

}  // namespace

QuantoraProcess::QuantoraProcess(const QString& program, const QString& documentsDir)
    : QuantoraProcess(program, documentsDir, offscreen()) {}

QuantoraProcess::QuantoraProcess(const QString& program, const QString& documentsDir,
                                 QProcessEnvironment env) {
    // These values are set last, so they replace whatever the given environment holds under the
    // same names.
    env.insert(QStringLiteral("NUMBRIX_DOCUMENTS_DIR"), documentsDir);
    // The drawn icons the program keeps stay with the test's files too.
    env.insert(QStringLiteral("XDG_CACHE_HOME"), documentsDir + QStringLiteral("/cache"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("numbrix.*.debug=true"));
    process_.setProcessEnvironment(env);
    process_.setProgram(program);
}

void QuantoraProcess::start(const QStringList& arguments) {
    process_.setArguments(arguments);
    process_.start();
    // A failed start is not reported here. The process is then not running, so waitForLine()
    // returns false and waitForExit() returns -1.
    process_.waitForStarted(10000);
}

void QuantoraProcess::drain() {
    // Reading empties QProcess's buffer, so the bytes are collected here and lineWith() can search
    // everything since the start. They are decoded only as a whole, so a character split between
    // two reads comes out right.
    stderr_ += process_.readAllStandardError();
}

QString QuantoraProcess::lineWith(const QString& text) const {
    for (const QString& line : stderrText().split(QLatin1Char('\n'))) {
        if (line.contains(text)) {
            return line;
        }
    }
    return {};
}

bool QuantoraProcess::waitForLine(const QString& text, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (true) {
        drain();
        // The text is searched before the deadline is checked, so a line that is already there is
        // found even with a timeout of 0.
        if (!lineWith(text).isEmpty()) {
            return true;
        }
        if (deadline.hasExpired() || process_.state() == QProcess::NotRunning) {
            return false;
        }
        // Waits in short slices, so that stderr, the deadline and the end of the process are
        // looked at again at least about every 100 ms.
        process_.waitForReadyRead(100);
    }
}

int QuantoraProcess::waitForExit(int timeoutMs) {
    const bool ended = process_.waitForFinished(timeoutMs);
    // Also done after a timeout, so a failing test can print what the program wrote until then.
    drain();
    if (!ended) {
        // A program that hangs must not outlive its test; the second wait lets the killed process
        // go.
        process_.kill();
        process_.waitForFinished(5000);
        return -1;
    }
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
}

QByteArray QuantoraProcess::memoryMaps() const {
#ifdef Q_OS_WIN
    QByteArray modules;
    const HANDLE snapshot =
        ::CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, static_cast<DWORD>(process_.processId()));
    if (snapshot == INVALID_HANDLE_VALUE) {
        return modules;
    }
    MODULEENTRY32W module{};
    // Module32FirstW fails unless the size is set before the call.
    module.dwSize = sizeof(module);
    for (BOOL more = ::Module32FirstW(snapshot, &module); more;
         more = ::Module32NextW(snapshot, &module)) {
        modules += QString::fromWCharArray(module.szExePath).toUtf8() + '\n';
    }
    ::CloseHandle(snapshot);
    return modules;
#else
    // A map that cannot be read gives an empty result, so callers must look for a library that is
    // surely loaded before they conclude that another one is absent.
    QFile maps(QStringLiteral("/proc/%1/maps").arg(process_.processId()));
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
#endif
}

int QuantoraProcess::closeAndWait(int timeoutMs) {
    // SIGTERM; on Windows WM_CLOSE to the program's windows.
    process_.terminate();
    return waitForExit(timeoutMs);
}

}  // namespace numbrix::test
