// SPDX-License-Identifier: MIT
#include "private_desktop.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>

namespace numbrix::test {
namespace {

// Reads the first line a starting server prints, within `timeoutMs`.
QString firstLine(QProcess& process, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    // The result is not needed: a process that failed to start is not Running, so the loop below
    // is skipped and the answer is empty.
    process.waitForStarted(timeoutMs);
    QByteArray text;
    // Output may arrive in pieces, so they are joined until a newline shows up. The short waits
    // let the loop notice the deadline or the end of the process.
    while (!text.contains('\n') && !deadline.hasExpired() && process.state() == QProcess::Running) {
        process.waitForReadyRead(50);
        text += process.readAllStandardOutput();
    }
    // Without a newline indexOf gives -1 and left gives an empty array, so a half-printed line
    // counts as nothing. Both callers take an empty answer as a failed start.
    return QString::fromLocal8Bit(text.left(text.indexOf('\n'))).trimmed();
}

// Asks politely first and kills after five seconds. A process that never started or has already
// ended returns at once, so stop() may run in the constructor and again in the destructor.
void end(QProcess& process) {
    if (process.state() == QProcess::NotRunning) {
        return;
    }
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

}  // namespace

PrivateDesktop::PrivateDesktop() {
    // The bus is tried only once the server is up, so problem_ names the first step that failed.
    if (!startServer() || !startSessionBus()) {
        stop();
        // When only the bus failed, display_ is already set; clearing it is what makes isRunning()
        // false.
        display_.clear();
    }
}

PrivateDesktop::~PrivateDesktop() {
    stop();
}

bool PrivateDesktop::startServer() {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) {
        problem_ = QStringLiteral("Xvfb is not installed");
        return false;
    }
    // -displayfd: the server picks a free display and prints its number.
    // -noreset: a server resets when its last client leaves (a measured
    // program that has just ended), and a program connecting during the
    // reset fails.
    server_.setProgram(xvfb);
    // Descriptor 1 is standard output, the channel firstLine reads.
    server_.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"),
                          QStringLiteral("-noreset"), QStringLiteral("-screen"),
                          QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                          QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    // Keeps the server's messages out of the line with the number and available for problem_.
    server_.setProcessChannelMode(QProcess::SeparateChannels);
    server_.start();
    const QString number = firstLine(server_, 10000);
    bool isNumber = false;
    number.toInt(&isNumber);
    if (!isNumber) {
        problem_ = QStringLiteral("Xvfb did not start: ") +
                   QString::fromLocal8Bit(server_.readAllStandardError());
        return false;
    }
    // A printed line "99" becomes the display name ":99".
    display_ = QLatin1Char(':') + number;
    return true;
}

bool PrivateDesktop::startSessionBus() {
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty()) {
        problem_ = QStringLiteral("dbus-daemon is not installed");
        return false;
    }
    sessionBus_.setProgram(daemon);
    // With --nofork the daemon stays the process that sessionBus_ started, so end() can reach it;
    // a forked daemon would outlive this object.
    sessionBus_.setArguments({QStringLiteral("--session"), QStringLiteral("--nofork"),
                              QStringLiteral("--print-address=1")});
    sessionBus_.start();
    busAddress_ = firstLine(sessionBus_, 10000);
    if (busAddress_.isEmpty()) {
        problem_ = QStringLiteral("the session bus did not start");
        return false;
    }
    return true;
}

QProcessEnvironment PrivateDesktop::environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display_);
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress_);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir_.path());
    // A toolkit that finds this variable may choose the user's Wayland session instead of the
    // private X server.
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return env;
}

void PrivateDesktop::stop() {
    end(sessionBus_);
    end(server_);
}

}  // namespace numbrix::test
