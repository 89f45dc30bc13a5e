// SPDX-License-Identifier: MIT
// The outside watcher finds a window's first drawn content whether the
// content crosses the rows of its quick look or lies between them, and never
// reports content for a window that shows only its background.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>

#include <thread>

#include "private_desktop.h"
#include "x11_window_watch.h"

// Last: Xlib's macros (Status, None, ...) clash with Qt's headers.
#include <X11/Xlib.h>

namespace numbrix::test {
namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 300;

enum class Drawing { Nothing, Fill, ThinLineBetweenRows };

// A client of its own maps a white window and, once the watcher has seen the
// window, draws into it.
void showWindow(const QString& display, Drawing drawing) {
    Display* x = XOpenDisplay(display.toLocal8Bit().constData());
    if (x == nullptr) {
        return;
    }
    const int screen = DefaultScreen(x);
    const Window window = XCreateSimpleWindow(x, RootWindow(x, screen), 0, 0, kWidth, kHeight, 0,
                                              BlackPixel(x, screen), WhitePixel(x, screen));
    XMapWindow(x, window);
    XSync(x, False);
    QThread::msleep(200);
    GC gc = XCreateGC(x, window, 0, nullptr);
    XSetForeground(x, gc, BlackPixel(x, screen));
    switch (drawing) {
        case Drawing::Nothing:
            break;
        case Drawing::Fill:
            XFillRectangle(x, window, gc, 50, 50, 100, 100);
            break;
        case Drawing::ThinLineBetweenRows:
            // The quick look reads rows 4 and 14 of a 300-pixel window.
            XFillRectangle(x, window, gc, 0, 9, kWidth, 1);
            break;
    }
    XSync(x, False);
    QThread::msleep(800);
    XFreeGC(x, gc);
    XCloseDisplay(x);
}

TEST(X11WindowWatch, FindsFirstContentWhereverItIsDrawn) {
    const PrivateDesktop desktop;
    if (!desktop.isRunning()) {
        GTEST_SKIP() << desktop.problem().toStdString();
    }
    const struct {
        const char* name;
        Drawing drawing;
        bool content;
    } cases[] = {
        {"filled square", Drawing::Fill, true},
        {"line between the quick look's rows", Drawing::ThinLineBetweenRows, true},
        {"background only", Drawing::Nothing, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        X11WindowWatch watch(desktop.display());
        ASSERT_TRUE(watch.isConnected());
        QElapsedTimer clock;
        clock.start();
        std::thread client(showWindow, desktop.display(), c.drawing);
        const X11WindowWatch::FirstContent seen = watch.waitForFirstContent(clock, 700);
        client.join();
        EXPECT_GE(seen.mappedNs, 0);
        if (c.content) {
            // The content came with the drawing, not with the mapping.
            EXPECT_GE(seen.contentNs, seen.mappedNs + 150'000'000);
        } else {
            EXPECT_EQ(seen.contentNs, -1);
        }
    }
}

}  // namespace
}  // namespace numbrix::test
