// SPDX-License-Identifier: MIT
#pragma once
// Helpers of the screen benchmarks, which measure the running application
// in-process (offscreen, software scene graph): time from an action to the
// next frame, waiting without blocking the event loop, finding items by
// object name, private memory, medians.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "support/rss_anon.h"

namespace numbrix::bench {

// Runs the event loop for `ms` milliseconds.
inline void settle(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

inline QQuickItem* findItem(QQuickItem* root, const QString& name) {
    if (root == nullptr) {
        return nullptr;
    }
    if (root->objectName() == name) {
        return root;
    }
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findItem(child, name)) {
            return found;
        }
    }
    return nullptr;
}

// Milliseconds from running `action` to the next frame. A frame is what
// grabWindow makes: polish, synchronise and render the scene, as the render
// loop would.
template <class Action>
double msToFrame(QQuickWindow& window, Action action) {
    QElapsedTimer timer;
    timer.start();
    action();
    const QImage frame = window.grabWindow();
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    if (frame.isNull()) {
        std::fprintf(stderr, "no frame\n");
    }
    return ms;
}

inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

}  // namespace numbrix::bench
