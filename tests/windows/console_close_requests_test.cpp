// SPDX-License-Identifier: MIT
#include "host/windows/console_close_requests.h"

#include <gtest/gtest.h>

#include <chrono>

#include "child_process.h"

namespace numbrix::windows {
namespace {

constexpr DWORD kShortPatienceMs = 50;

struct EventCase {
    const char* name;
    DWORD event;
    bool waits;  // the system ends the process when the routine returns
};

const EventCase kEvents[] = {
    {"Ctrl+C", CTRL_C_EVENT, false},
    {"Ctrl+Break", CTRL_BREAK_EVENT, false},
    {"console closed", CTRL_CLOSE_EVENT, true},
    {"log-off", CTRL_LOGOFF_EVENT, true},
    {"shutdown", CTRL_SHUTDOWN_EVENT, true},
};

TEST(ConsoleCloseRequests, EachEventAsksOnceForTheCloseAndCloseEventsWaitFirst) {
    const ConsoleCloseRequests requests(kShortPatienceMs);
    int asked = 0;
    ConsoleCloseRequests::setHandler([&] { ++asked; });
    for (const EventCase& c : kEvents) {
        SCOPED_TRACE(c.name);
        asked = 0;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_TRUE(ConsoleCloseRequests::handleEvent(c.event));
        const auto waited = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(asked, 1);
        if (c.waits) {
            EXPECT_GE(waited, std::chrono::milliseconds(kShortPatienceMs - 10));
        }
    }
    asked = 0;
    EXPECT_FALSE(ConsoleCloseRequests::handleEvent(0x77));  // not a close event
    EXPECT_EQ(asked, 0);
}

// Start-up: the window does not exist yet, so a request waits for it.
TEST(ConsoleCloseRequests, RequestBeforeTheWindowReachesItsHandlerOnce) {
    const ConsoleCloseRequests requests(kShortPatienceMs);
    EXPECT_TRUE(ConsoleCloseRequests::handleEvent(CTRL_C_EVENT));
    EXPECT_TRUE(ConsoleCloseRequests::handleEvent(CTRL_CLOSE_EVENT));
    int asked = 0;
    ConsoleCloseRequests::setHandler([&] { ++asked; });
    EXPECT_EQ(asked, 1);
    ConsoleCloseRequests::setHandler([&] { ++asked; });
    EXPECT_EQ(asked, 1);
}

// Closing: the handler is cleared; later events are taken (the process is
// not ended) and change nothing.
TEST(ConsoleCloseRequests, EventsWhileClosingAreTakenAndDoNothing) {
    const ConsoleCloseRequests requests(kShortPatienceMs);
    int asked = 0;
    ConsoleCloseRequests::setHandler([&] { ++asked; });
    ConsoleCloseRequests::clearHandler();
    for (const EventCase& c : kEvents) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(ConsoleCloseRequests::handleEvent(c.event));
    }
    EXPECT_EQ(asked, 0);
}

TEST(ConsoleCloseRequests, WithoutAnObjectEventsAreLeftToTheSystem) {
    { const ConsoleCloseRequests requests(kShortPatienceMs); }
    int asked = 0;
    ConsoleCloseRequests::setHandler([&] { ++asked; });
    EXPECT_FALSE(ConsoleCloseRequests::handleEvent(CTRL_C_EVENT));
    EXPECT_EQ(asked, 0);
}

// A real Ctrl+C through a console: a child with a console of its own sends
// it to itself before it has a handler, survives it, and hears the request
// once the handler is set.
TEST(ConsoleCloseRequests, RealCtrlCDuringStartupIsHeldForTheWindow) {
    const auto child = testing::runSelf(L"--child-console-ctrl-c", false, CREATE_NEW_CONSOLE);
    EXPECT_EQ(child.exitCode, testing::kCloseRequested);
}

}  // namespace
}  // namespace numbrix::windows
