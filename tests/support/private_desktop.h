// SPDX-License-Identifier: MIT
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

namespace numbrix::test {

// A desktop of our own for measuring and driving programs on X11 as users
// run them: a private Xvfb server and a D-Bus session bus, both ended with
// this object. Nothing is started when the machine lacks Xvfb or dbus-daemon.
class PrivateDesktop {
public:
    PrivateDesktop();
    ~PrivateDesktop();
    PrivateDesktop(const PrivateDesktop&) = delete;
    PrivateDesktop& operator=(const PrivateDesktop&) = delete;

    bool isRunning() const { return !display_.isEmpty(); }
    // Why it is not running, for a skip message.
    const QString& problem() const { return problem_; }
    // ":N"
    const QString& display() const { return display_; }
    // The system environment pointed at this desktop: DISPLAY, the session
    // bus, the xcb platform and a runtime directory of its own.
    QProcessEnvironment environment() const;

private:
    bool startServer();
    bool startSessionBus();
    void stop();

    QProcess server_;
    QProcess sessionBus_;
    QTemporaryDir runtimeDir_;
    QString display_;
    QString busAddress_;
    QString problem_;
};

}  // namespace numbrix::test
