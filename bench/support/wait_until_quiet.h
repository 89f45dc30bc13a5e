// SPDX-License-Identifier: MIT
#pragma once
// Lets a window settle before a benchmark measures: its pending animations
// and repaints are done once it presents no frame for a while.
#include <QEventLoop>
#include <QObject>
#include <QQuickWindow>
#include <QTimer>

namespace numbrix::bench {

// Runs the event loop until the window has presented no frame for `quietMs`.
inline void waitUntilQuiet(QQuickWindow& window, int quietMs) {
    QEventLoop loop;
    QTimer quiet;
    quiet.setSingleShot(true);
    quiet.setInterval(quietMs);
    QObject::connect(&quiet, &QTimer::timeout, &loop, &QEventLoop::quit);
    const QMetaObject::Connection swapped =
        QObject::connect(&window, &QQuickWindow::frameSwapped, &quiet, [&] { quiet.start(); });
    quiet.start();
    loop.exec();
    QObject::disconnect(swapped);
}

}  // namespace numbrix::bench
