// SPDX-License-Identifier: MIT
#include <QCoreApplication>
#include <QWindow>

#include "host/close_on_signal.h"

namespace numbrix::host {

void closeWindowOrQuit(QWindow* window) {
    // A hidden window would take the close and then be shown by the end of
    // start-up, losing the request.
    if (window != nullptr && window->isVisible()) {
        window->close();
    } else {
        QCoreApplication::quit();
    }
}

}  // namespace numbrix::host
