// SPDX-License-Identifier: MIT
#pragma once
// In-process side of the legal page benchmark (offscreen): the time from an
// action to the first frame that shows the page's colour at the probe point.
// Each frame the window presents is grabbed and looked at; the grab renders
// the scene once more, which both programs measured this way pay alike.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QQuickWindow>

#include <cstdio>

#include "legal_page_look.h"

namespace numbrix::bench {

// `action` (a press), then every presented frame looked at until the page
// settles or `timeoutMs` pass.
template <class Action>
PageTimes msToPageColour(QQuickWindow& window, Action action, int timeoutMs) {
    const QImage start = window.grabWindow();
    const long before =
        start.isNull() ? 0 : static_cast<long>(start.pixel(kProbeX, kProbeY) & 0xFFFFFF);
    bool presented = false;
    const QMetaObject::Connection connection = QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window, [&] { presented = true; },
        Qt::DirectConnection);
    PageTimes times;
    QElapsedTimer clock;
    clock.start();
    action();
    while (clock.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        if (!presented) {
            continue;
        }
        presented = false;
        const double at = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        const QImage frame = window.grabWindow();
        if (!frame.isNull() &&
            times.see(static_cast<long>(frame.pixel(kProbeX, kProbeY) & 0xFFFFFF), before, at)) {
            break;
        }
    }
    QObject::disconnect(connection);
    return times;
}

// One "WHICH drawn|opaque|settled MS" line each, flushed.
inline void printPageTimes(const char* which, const PageTimes& times) {
    std::printf("%s drawn %.3f\n%s opaque %.3f\n%s settled %.3f\n", which, times.drawnMs, which,
                times.opaqueMs, which, times.settledMs);
    std::fflush(stdout);
}

}  // namespace numbrix::bench
