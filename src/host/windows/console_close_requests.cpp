// SPDX-License-Identifier: MIT
#include "host/windows/console_close_requests.h"

#include <mutex>
#include <utility>

namespace numbrix::windows {
namespace {

// Carries close requests from the console's thread to a handler through one shared State. The
// stage decides what a request does: it is remembered while waitingForHandler, passed on when
// handled, and dropped when closing. setHandler() and clearHandler() move the stage forward, and a
// new ConsoleCloseRequests sets it back to the start. The mutex keeps a request from falling
// between two stages.
enum class Stage { waitingForHandler, handled, closing };

struct State {
    DWORD closePatienceMs = 0;
    std::mutex mutex;  // guards the fields below
    Stage stage = Stage::waitingForHandler;
    bool requestPending = false;
    std::function<void()> requestClose;
};

// Set while a ConsoleCloseRequests exists; its routine and the static calls
// reach the state through it.
State* installed = nullptr;

BOOL WINAPI onConsoleEvent(DWORD event) {
    return ConsoleCloseRequests::handleEvent(event) ? TRUE : FALSE;
}

bool endsProcessOnReturn(DWORD event) {
    return event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT;
}

}  // namespace

ConsoleCloseRequests::ConsoleCloseRequests(DWORD closePatienceMs) {
    // Static, so an event routine still waiting on the console's thread keeps a valid pointer
    // after the destructor has run. The fields outlive the object too, hence the reset below.
    static State state;
    {
        std::lock_guard lock(state.mutex);
        state.closePatienceMs = closePatienceMs;
        state.stage = Stage::waitingForHandler;
        state.requestPending = false;
        state.requestClose = nullptr;
    }
    installed = &state;
    ::SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

ConsoleCloseRequests::~ConsoleCloseRequests() {
    ::SetConsoleCtrlHandler(onConsoleEvent, FALSE);
    clearHandler();
    installed = nullptr;
}

void ConsoleCloseRequests::setHandler(std::function<void()> requestClose) {
    if (installed == nullptr) {
        return;
    }
    std::lock_guard lock(installed->mutex);
    installed->requestClose = std::move(requestClose);
    installed->stage = Stage::handled;
    // Several early requests share one flag, so they lead to a single call. It runs with the mutex
    // held, so requestClose must not call setHandler() or clearHandler() itself.
    if (installed->requestPending && installed->requestClose) {
        installed->requestPending = false;
        installed->requestClose();
    }
}

void ConsoleCloseRequests::clearHandler() {
    if (installed == nullptr) {
        return;
    }
    std::lock_guard lock(installed->mutex);
    installed->requestClose = nullptr;
    installed->stage = Stage::closing;
}

bool ConsoleCloseRequests::handleEvent(DWORD event) {
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT && !endsProcessOnReturn(event)) {
        return false;
    }
    State* state = installed;
    if (state == nullptr) {
        return false;
    }
    DWORD patience = 0;
    {
        std::lock_guard lock(state->mutex);
        switch (state->stage) {
            case Stage::waitingForHandler:
                state->requestPending = true;
                break;
            case Stage::handled:
                if (state->requestClose) {
                    state->requestClose();
                }
                break;
            case Stage::closing:
                break;
        }
        // Copied out so that the wait below runs without the lock; otherwise clearHandler() would
        // block the closing UI thread for the whole patience.
        patience = state->closePatienceMs;
    }
    if (endsProcessOnReturn(event)) {
        // Returning lets the system end the process; main normally finishes
        // first, and its exit ends this thread with the rest.
        ::Sleep(patience);
    }
    // Taken in the closing stage as well, because false would pass the event on to the system's
    // default routine, which ends the process.
    return true;
}

}  // namespace numbrix::windows
