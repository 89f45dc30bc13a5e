// SPDX-License-Identifier: MIT
// The Windows side of closeWindowOnTerminationSignals. The termination
// requests that reach a GUI program as window messages (Explorer, Task
// Manager, taskkill without /F send WM_CLOSE) are turned into a close by Qt
// already. What remains are the events of the console the program may be
// attached to: ConsoleCloseRequests (installed at the start of main) holds
// them until this hands over the window, and from then on they close the
// window the way its close button does.
#include <QCoreApplication>
#include <QPointer>
#include <QWindow>

#include "host/close_on_signal.h"
#include "host/windows/console_close_requests.h"

namespace numbrix::host {

void closeWindowOnTerminationSignals(QWindow& window) {
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) {
        return;
    }
    QPointer<QWindow> target(&window);
    // Runs on the console's thread: it only posts to the UI thread. Cleared
    // before the application object goes, so it never posts to a dead one.
    windows::ConsoleCloseRequests::setHandler([app, target] {
        QMetaObject::invokeMethod(
            app, [target] { host::closeWindowOrQuit(target.data()); }, Qt::QueuedConnection);
    });
    QObject::connect(app, &QCoreApplication::aboutToQuit, app,
                     [] { windows::ConsoleCloseRequests::clearHandler(); });
}

}  // namespace numbrix::host
