// SPDX-License-Identifier: MIT
#include "x11_window_watch.h"

#include <QDeadlineTimer>
#include <QThread>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

namespace numbrix::test {

// Every failure here leaves `display_` null, which is what isConnected() tests; the other methods
// use the connection without checking it.
X11WindowWatch::X11WindowWatch(const QString& display) {
    // A server that has just announced its display may not take clients yet.
    QDeadlineTimer deadline(5000);
    while ((display_ = XOpenDisplay(display.toLocal8Bit().constData())) == nullptr &&
           !deadline.hasExpired()) {
        QThread::msleep(20);
    }
    if (display_ == nullptr) {
        return;
    }
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    int opcode = 0;
    // The damage query also yields the number at which the extension's events start; the methods
    // below recognise a change of the window by that base plus XDamageNotify.
    if (!XDamageQueryExtension(display_, &damageEventBase_, &errorBase) ||
        !XTestQueryExtension(display_, &opcode, &errorBase, &major, &minor)) {
        XCloseDisplay(display_);
        display_ = nullptr;
        return;
    }
    // Map notifications of every top-level window.
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    // Sends the selection now, not at some later Xlib call, so that a window mapped soon after
    // construction is reported.
    XFlush(display_);
}

X11WindowWatch::~X11WindowWatch() {
    if (display_ != nullptr) {
        XCloseDisplay(display_);
    }
}

// `event` must point to an XEvent; it is a void pointer so that the header needs no Xlib. With a
// timeout of 0 an event already waiting is still delivered.
bool X11WindowWatch::nextEvent(int timeoutMs, void* event) {
    QDeadlineTimer deadline(timeoutMs);
    // Xlib may already have read events into its own queue, where poll() cannot see them, so the
    // queue is asked before each wait. XPending also sends buffered requests. The loop is needed
    // because the socket can wake without a whole event.
    while (XPending(display_) == 0) {
        const qint64 left = deadline.remainingTime();
        if (left <= 0) {
            return false;
        }
        pollfd connection{ConnectionNumber(display_), POLLIN, 0};
        ::poll(&connection, 1, static_cast<int>(left));
    }
    XNextEvent(display_, static_cast<XEvent*>(event));
    return true;
}

bool X11WindowWatch::windowHasContent(Look look) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display_, window_, &attributes) == 0 || attributes.width <= 0 ||
        attributes.height <= 0) {
        return false;
    }
    // A quick look reads a few rows spread over the window, one request each;
    // reading the whole window keeps the X server and this process busy for
    // 5 to 15 ms, on the cores the watched program is drawing its frame with.
    constexpr int kQuickRows = 32;
    const int rows = look == Look::Quick ? qMin(kQuickRows, attributes.height) : 1;
    const int rowHeight = look == Look::Quick ? 1 : attributes.height;
    bool haveFirst = false;
    unsigned long first = 0;
    for (int row = 0; row < rows; ++row) {
        // The middle of each of `rows` equal bands: at height 300 with 32 rows, row 0 reads y =
        // 300 / 64 = 4, row 1 y = 14 and row 31 y = 295. A window lower than 32 pixels has each
        // row read once.
        const int y = look == Look::Quick ? (2 * row + 1) * attributes.height / (2 * rows) : 0;
        XImage* image = XGetImage(display_, window_, 0, y, static_cast<unsigned>(attributes.width),
                                  static_cast<unsigned>(rowHeight), AllPlanes, ZPixmap);
        if (image == nullptr) {
            return false;
        }
        if (!haveFirst) {
            // Kept for all the rows, so two rows that are each flat but differ in colour count as
            // content.
            first = XGetPixel(image, 0, 0);
            haveFirst = true;
        }
        bool varied = false;
        for (int py = 0; py < image->height && !varied; ++py) {
            for (int px = 0; px < image->width && !varied; ++px) {
                varied = XGetPixel(image, px, py) != first;
            }
        }
        XDestroyImage(image);
        if (varied) {
            return true;
        }
    }
    return false;
}

X11WindowWatch::FirstContent X11WindowWatch::waitForFirstContent(
    const QElapsedTimer& clock, int timeoutMs, const std::function<void()>& atDamage) {
    // Content the quick look missed (drawn only between its rows) is found by
    // reading the whole window once the window has stopped changing; the
    // content then came with the last change.
    constexpr int kSettledMs = 100;
    FirstContent seen;
    // The time of the last change after which the quick look found one flat colour; -1 when no
    // look at the whole window is due.
    qint64 lastLookedBlankNs = -1;
    QDeadlineTimer deadline(timeoutMs);
    XEvent event{};
    while (!deadline.hasExpired()) {
        const qint64 left = qMax<qint64>(0, deadline.remainingTime());
        const bool unsure = lastLookedBlankNs >= 0;
        // With a whole look due, the wait ends after 100 ms without events, or at the deadline if
        // that is nearer; otherwise it may use all the time left.
        if (!nextEvent(static_cast<int>(unsure ? qMin<qint64>(left, kSettledMs) : left), &event)) {
            if (unsure && windowHasContent(Look::WholeWindow)) {
                // The time of the change, not of this look: a change at 230 ms confirmed at 330 ms
                // is reported as 230 ms.
                seen.contentNs = lastLookedBlankNs;
                return seen;
            }
            // Still flat. Clearing the time keeps the whole window from being read again until
            // another change comes.
            lastLookedBlankNs = -1;
            continue;
        }
        // Only the first mapped window is taken, and it stays the watched one for this object's
        // life. Override-redirect windows, such as menus and tooltips, are passed over.
        if (event.type == MapNotify && window_ == 0 && !event.xmap.override_redirect) {
            seen.mappedNs = clock.nsecsElapsed();
            window_ = event.xmap.window;
            // At this level the server reports only when the damage goes from empty to not empty.
            // Each report must therefore be answered with XDamageSubtract, or no further change is
            // announced.
            damage_ = XDamageCreate(display_, window_, XDamageReportNonEmpty);
            XSync(display_, False);
        } else if (event.type == damageEventBase_ + XDamageNotify && window_ != 0) {
            // Taken before the callback and the read-back, so their cost is not in the result.
            const qint64 at = clock.nsecsElapsed();
            if (atDamage) {
                atDamage();
            }
            // Emptied before the window is read, so that drawing during the read brings a new
            // report.
            XDamageSubtract(display_, damage_, 0, 0);
            if (windowHasContent(Look::Quick)) {
                seen.contentNs = at;
                return seen;
            }
            lastLookedBlankNs = at;
        }
    }
    return seen;
}

void X11WindowWatch::focusWindow() {
    if (window_ == 0) {
        return;
    }
    // Puts the pointer at (20, 20) inside the window. XTEST keys go to whichever window has the
    // focus, so the window needs it before keys are sent.
    XWarpPointer(display_, 0, window_, 0, 0, 0, 0, 20, 20);
    XSetInputFocus(display_, window_, RevertToParent, CurrentTime);
    XSync(display_, False);
}

// Only queues the two events; the callers flush. No modifier is pressed, so a keysym that needs
// Shift gives the key's unshifted symbol.
void X11WindowWatch::pressAndRelease(unsigned long keysym) {
    const KeyCode code = XKeysymToKeycode(display_, keysym);
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
}

qint64 X11WindowWatch::keyToDamage(unsigned long keysym, int timeoutMs) {
    if (window_ == 0) {
        return -1;
    }
    XEvent event{};
    while (XPending(display_) > 0) {  // forget older damage
        XNextEvent(display_, &event);
    }
    // Damage left from before would keep the key's own change from being reported.
    XDamageSubtract(display_, damage_, 0, 0);
    QElapsedTimer clock;
    clock.start();
    pressAndRelease(keysym);
    XFlush(display_);
    QDeadlineTimer deadline(timeoutMs);
    // Other events, such as another window's mapping, do not end the wait; only damage or the
    // deadline does.
    while (nextEvent(static_cast<int>(qMax<qint64>(0, deadline.remainingTime())), &event)) {
        if (event.type == damageEventBase_ + XDamageNotify) {
            const qint64 at = clock.nsecsElapsed();
            XDamageSubtract(display_, damage_, 0, 0);
            return at;
        }
    }
    return -1;
}

void X11WindowWatch::typeKeys(const std::vector<unsigned long>& keysyms) {
    for (unsigned long keysym : keysyms) {
        pressAndRelease(keysym);
    }
    XFlush(display_);
}

bool X11WindowWatch::waitUntilQuiet(int quietMs, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    XEvent event{};
    while (!deadline.hasExpired()) {
        // The quiet wait is not cut at the deadline: with `quietMs` 200 and `timeoutMs` 1000, a
        // wait begun at 990 ms can still succeed at 1190 ms. Any event starts it afresh, not only
        // damage.
        if (!nextEvent(quietMs, &event)) {
            return true;  // nothing for quietMs
        }
        if (event.type == damageEventBase_ + XDamageNotify) {
            XDamageSubtract(display_, damage_, 0, 0);
        }
    }
    return false;
}

bool X11WindowWatch::recordChangesUntilQuiet(const QElapsedTimer& clock, int quietMs, int timeoutMs,
                                             std::vector<qint64>& changes) {
    QDeadlineTimer deadline(timeoutMs);
    XEvent event{};
    while (!deadline.hasExpired()) {
        if (!nextEvent(quietMs, &event)) {
            return true;  // nothing for quietMs
        }
        if (event.type == damageEventBase_ + XDamageNotify) {
            // Appends without clearing what the caller has there. Drawing that happens before the
            // report is subtracted merges into one entry.
            changes.push_back(clock.nsecsElapsed());
            XDamageSubtract(display_, damage_, 0, 0);
        }
    }
    return false;
}

void X11WindowWatch::movePointer(int x, int y) {
    if (window_ == 0) {
        return;
    }
    int rootX = 0;
    int rootY = 0;
    Window child = 0;
    // XTEST moves the pointer in root coordinates: for a window at (100, 50), the point (10, 20)
    // becomes (110, 70).
    XTranslateCoordinates(display_, window_, DefaultRootWindow(display_), x, y, &rootX, &rootY,
                          &child);
    XTestFakeMotionEvent(display_, DefaultScreen(display_), rootX, rootY, CurrentTime);
    XFlush(display_);
}

void X11WindowWatch::click() {
    XTestFakeButtonEvent(display_, Button1, True, CurrentTime);
    XTestFakeButtonEvent(display_, Button1, False, CurrentTime);
    XFlush(display_);
}

long X11WindowWatch::pixel(int x, int y) {
    if (window_ == 0) {
        return -1;
    }
    XImage* image = XGetImage(display_, window_, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) {
        return -1;
    }
    const unsigned long value = XGetPixel(image, 0, 0);
    // Xvfb's 24-bit TrueColor visual: the channels as the masks place them.
    auto channel = [&](unsigned long mask) {
        // Without this the shift loop below would never end on an empty mask.
        if (mask == 0) {
            return 0L;
        }
        unsigned long shifted = value & mask;
        // Moves the channel down to bit 0, then scales it to 0..255: a 5-bit channel holding 16
        // gives 16 * 255 / 31 = 131, and an 8-bit one keeps its value.
        while ((mask & 1UL) == 0) {
            mask >>= 1;
            shifted >>= 1;
        }
        return static_cast<long>(shifted * 255 / mask);
    };
    const long rgb = (channel(image->red_mask) << 16) | (channel(image->green_mask) << 8) |
                     channel(image->blue_mask);
    // Comes after the channels are worked out, since they read the masks from the image.
    XDestroyImage(image);
    return rgb;
}

void X11WindowWatch::forgetChanges() {
    if (window_ == 0) {
        return;
    }
    // Waits for the server to handle all earlier requests, so that reports already on their way
    // are in the queue when it is emptied and do not count as new ones later.
    XSync(display_, False);
    XEvent event{};
    while (XPending(display_) > 0) {
        XNextEvent(display_, &event);
    }
    XDamageSubtract(display_, damage_, 0, 0);
}

qint64 X11WindowWatch::waitForPixel(const QElapsedTimer& clock, int x, int y,
                                    const std::function<bool(long rgb)>& matches, int timeoutMs) {
    if (window_ == 0) {
        return -1;
    }
    QDeadlineTimer deadline(timeoutMs);
    XEvent event{};
    // The colour is read only after a change, so a pixel that matches from the start is noticed at
    // the next damage, and gives -1 if none comes.
    while (nextEvent(static_cast<int>(qMax<qint64>(0, deadline.remainingTime())), &event)) {
        if (event.type == damageEventBase_ + XDamageNotify) {
            const qint64 at = clock.nsecsElapsed();
            XDamageSubtract(display_, damage_, 0, 0);
            if (matches(pixel(x, y))) {
                return at;
            }
        }
    }
    return -1;
}

}  // namespace numbrix::test
