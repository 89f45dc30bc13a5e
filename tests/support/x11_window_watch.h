// SPDX-License-Identifier: MIT
#pragma once

#include <QElapsedTimer>
#include <QString>

#include <functional>
#include <vector>

struct _XDisplay;  // Xlib's Display, kept out of the users' includes

namespace numbrix::test {

// Watches, from outside, what a program shows on an X display: when its
// window is mapped, when the window first holds drawn content (not one flat
// colour), and how long after a key press it changes again. It connects as a
// separate client, so it sees what the X server has, not what the program
// believes it has drawn. Keys are sent with the XTEST extension.
class X11WindowWatch {
public:
    explicit X11WindowWatch(const QString& display);
    ~X11WindowWatch();
    X11WindowWatch(const X11WindowWatch&) = delete;
    X11WindowWatch& operator=(const X11WindowWatch&) = delete;

    bool isConnected() const { return display_ != nullptr; }

    struct FirstContent {
        qint64 mappedNs = -1;   // since `clock` started; -1 when not seen
        qint64 contentNs = -1;  // the first damage after which the window is not blank
    };
    // Waits for the next top-level window to be mapped and to show content.
    // `atDamage` runs as each change of the window is reported, before the
    // window is read back to see whether it holds content, so what it
    // samples for the change that brings the content is as of that moment.
    FirstContent waitForFirstContent(const QElapsedTimer& clock, int timeoutMs,
                                     const std::function<void()>& atDamage = {});

    // Gives the watched window the keyboard focus and the pointer.
    void focusWindow();
    // Presses and releases the key for `keysym`; the nanoseconds until the
    // window's next damage, or -1 when nothing changed within `timeoutMs`.
    qint64 keyToDamage(unsigned long keysym, int timeoutMs);
    // Presses and releases each key without waiting for the screen.
    void typeKeys(const std::vector<unsigned long>& keysyms);
    // Waits until the window has not changed for `quietMs`; false on timeout.
    bool waitUntilQuiet(int quietMs, int timeoutMs);
    // The same, adding to `changes` the time of each change of the window,
    // in nanoseconds since `clock` started.
    bool recordChangesUntilQuiet(const QElapsedTimer& clock, int quietMs, int timeoutMs,
                                 std::vector<qint64>& changes);

    // Moves the pointer to (x, y) of the watched window, as a mouse does.
    void movePointer(int x, int y);
    // Presses and releases the left button where the pointer is.
    void click();
    // The window's colour at (x, y) as 0xRRGGBB; -1 when it cannot be read.
    long pixel(int x, int y);
    // Forgets the changes reported so far.
    void forgetChanges();
    // Waits, change after change of the window, until its colour at (x, y)
    // satisfies `matches`: the nanoseconds from `clock`'s start to the change
    // that made it so, or -1 when that did not happen within `timeoutMs`.
    qint64 waitForPixel(const QElapsedTimer& clock, int x, int y,
                        const std::function<bool(long rgb)>& matches, int timeoutMs);

private:
    bool nextEvent(int timeoutMs, void* event);
    enum class Look { Quick, WholeWindow };
    bool windowHasContent(Look look);
    void pressAndRelease(unsigned long keysym);

    ::_XDisplay* display_ = nullptr;
    unsigned long window_ = 0;
    unsigned long damage_ = 0;
    int damageEventBase_ = 0;
};

}  // namespace numbrix::test
