// SPDX-License-Identifier: MIT
#include "host/host_window_control.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <cmath>
#include <cstdio>
#include <memory>
#include <utility>

namespace numbrix::host {

// Shows the window once and runs deferred work after its first frame. revealWindow() connects to
// the frame signal before show(), and the first swap leads to firstFramePresented(), which empties
// the list that afterFirstFrame() filled. Work handed over later runs at once, inside the call.
Q_LOGGING_CATEGORY(lcWindow, "numbrix.host.window", QtInfoMsg)

HostWindowControl::HostWindowControl(QQuickWindow& window, const QElapsedTimer& sinceStart)
    : window_(window), sinceStart_(sinceStart) {}

void HostWindowControl::setWindowTitle(const QString& title) {
    window_.setTitle(title);
}

void HostWindowControl::setWindowMinimumSize(double width, double height) {
    // Bad sizes from the application leave the window unconstrained.
    if (!std::isfinite(width) || !std::isfinite(height) || width < 0 || height < 0 ||
        width > 100000 || height > 100000) {
        qCWarning(lcWindow) << "ignoring minimum size" << width << height;
        return;
    }
    // Rounded up, so the minimum never falls below the request: 640.2 by 480 becomes 641 by 480.
    window_.setMinimumSize(
        QSize(static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height))));
}

void HostWindowControl::revealWindow() {
    if (revealed_) {
        return;
    }
    revealed_ = true;
    // The lambda has to cut its own connection, but connect() returns the handle only after the
    // lambda is built; the shared pointer lets it read the handle later.
    auto connection = std::make_shared<QMetaObject::Connection>();
    auto reported = std::make_shared<bool>(false);
    *connection = QObject::connect(
        &window_, &QQuickWindow::frameSwapped, &window_,
        [this, connection, reported] {
            // Several swaps may be queued before the first one is handled.
            QObject::disconnect(*connection);
            // The first call reads false and goes on; a later one reads true and stops.
            if (std::exchange(*reported, true)) {
                return;
            }
            firstFramePresented();
        },
        Qt::QueuedConnection);
    window_.show();
}

void HostWindowControl::firstFramePresented() {
    qCDebug(lcWindow) << "first frame presented after" << sinceStart_.elapsed() << "ms";
    presented_ = true;
    // The list is moved out and presented_ is already true, so work that itself calls
    // afterFirstFrame() runs directly and cannot grow the vector during the loop.
    for (auto& work : std::exchange(afterFirstFrame_, {})) {
        work();
    }
}

void HostWindowControl::afterFirstFrame(std::function<void()> work) {
    if (presented_) {
        work();
    } else {
        afterFirstFrame_.push_back(std::move(work));
    }
}

void HostWindowControl::startupFailed(const QString& message) {
    std::fprintf(stderr, "quantora: the application could not start: %s\n",
                 message.toLocal8Bit().constData());
    std::fflush(stderr);
    QCoreApplication::exit(1);
}

}  // namespace numbrix::host
