// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <functional>

namespace numbrix::windows {

// Turns the console's events (Ctrl+C, Ctrl+Break, closing the console window,
// the end of the session) into one close request for the program, from the
// start of main to its end, so that no such event ends the process the hard
// way while settings may still be written:
// - before a handler is set (start-up, no window yet) a request waits, and
//   the handler gets it the moment it is set;
// - once the handler is cleared again (the program is closing) a request
//   changes nothing, as closing is already under way;
// - closing the console and the end of the session end the process as soon
//   as the event's routine returns, so for those the routine waits (at most
//   `closePatience`, the system's limit being about five seconds) for main
//   to finish, which ends the process the normal way first.
// There is one console per process, so there is at most one such object.
class ConsoleCloseRequests {
public:
    static constexpr DWORD kDefaultClosePatienceMs = 4500;

    explicit ConsoleCloseRequests(DWORD closePatienceMs = kDefaultClosePatienceMs);
    ~ConsoleCloseRequests();
    ConsoleCloseRequests(const ConsoleCloseRequests&) = delete;
    ConsoleCloseRequests& operator=(const ConsoleCloseRequests&) = delete;

    // `requestClose` runs on the console's own thread, so it may only post
    // work to the UI thread; clearing waits until a running call is done.
    // Both do nothing when no object exists.
    static void setHandler(std::function<void()> requestClose);
    static void clearHandler();

    // What the routine does with an event (exposed for tests): true when the
    // event is taken, false to leave it to the next routine.
    static bool handleEvent(DWORD event);
};

}  // namespace numbrix::windows
