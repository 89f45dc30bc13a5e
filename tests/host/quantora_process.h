// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace numbrix::test {

// One run of quantora with the start-up trace switched on and the Documents
// folder pointed at `documentsDir`: offscreen, or in `environment` (a
// private X desktop's, say).
class QuantoraProcess {
public:
    QuantoraProcess(const QString& program, const QString& documentsDir);
    QuantoraProcess(const QString& program, const QString& documentsDir,
                    QProcessEnvironment environment);

    void start(const QStringList& arguments);
    // Waits until stderr holds a line containing `text`; false on timeout or
    // when the process ended first.
    bool waitForLine(const QString& text, int timeoutMs = 30000);
    // The first line containing `text`, or an empty text.
    QString lineWith(const QString& text) const;
    // Closes the window the way the desktop does on logout (SIGTERM; on
    // Windows WM_CLOSE) and returns the exit code, or -1 when it did not end
    // normally.
    int closeAndWait(int timeoutMs = 15000);
    int waitForExit(int timeoutMs = 15000);
    QString stderrText() const { return QString::fromUtf8(stderr_); }
    // Which libraries the running process has loaded so far: its memory map
    // (/proc/PID/maps), on Windows the paths of its modules, one a line.
    QByteArray memoryMaps() const;
    qint64 processId() const { return process_.processId(); }

private:
    void drain();

    QProcess process_;
    QByteArray stderr_;
};

}  // namespace numbrix::test
