// SPDX-License-Identifier: MIT
// On Windows the termination requests that reach a GUI program as window
// messages (Explorer, Task Manager, taskkill without /F send WM_CLOSE) are
// already turned into a close by Qt. What remains are the console's events
// when the program is attached to a console: Ctrl+C, Ctrl+Break and closing
// the console window. They close the window the way its close button does.
#include <QCoreApplication>
#include <QPointer>
#include <QWindow>

#include <windows.h>

#include "host/close_on_signal.h"

namespace numbrix::host {
namespace {

// Read and written on the UI thread only.
QPointer<QWindow>& windowToClose() {
    static QPointer<QWindow> window;
    return window;
}

// Windows runs this on a thread of its own; it only posts to the UI thread.
BOOL WINAPI onConsoleEvent(DWORD event) {
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT && event != CTRL_CLOSE_EVENT &&
        event != CTRL_SHUTDOWN_EVENT) {
        return FALSE;
    }
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) {
        return FALSE;
    }
    QMetaObject::invokeMethod(
        app,
        [] {
            if (QWindow* window = windowToClose()) {
                window->close();
            }
        },
        Qt::QueuedConnection);
    if (event == CTRL_CLOSE_EVENT || event == CTRL_SHUTDOWN_EVENT) {
        // The system ends the process as soon as this handler returns, and
        // after about five seconds at the latest. Waiting here gives the UI
        // thread that time to close the window, write pending settings and
        // leave main, which ends the process normally.
        ::Sleep(4500);
    }
    return TRUE;
}

}  // namespace

void closeWindowOnTerminationSignals(QWindow& window) {
    windowToClose() = &window;
    ::SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

}  // namespace numbrix::host
