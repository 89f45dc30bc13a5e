// SPDX-License-Identifier: MIT
#include "host/windows/debug_console.h"

#include <gtest/gtest.h>

#include "child_process.h"

namespace numbrix::windows {
namespace {

using testing::kConsole;
using testing::kNoConsole;
using testing::kStdoutNotOnConsole;

// What a child reports when a console was attached: on Windows its standard
// output and error reached the console's screen; Wine gets only as far as the
// console (see runningUnderWine).
::testing::AssertionResult attachedWithStreams(DWORD exitCode) {
    if (exitCode == kConsole || exitCode == 0) {
        return ::testing::AssertionSuccess();
    }
    if (testing::runningUnderWine() && exitCode == kStdoutNotOnConsole) {
        return ::testing::AssertionSuccess() << "console attached; streams unchecked on Wine";
    }
    return ::testing::AssertionFailure() << "child exit code " << exitCode;
}

// A GUI program has no console of its own, so each child is started detached
// and without standard handles.
TEST(DebugConsole, AllocatesConsoleForStandardOutputAndError) {
    const auto child = testing::runSelf(L"--child-debug-console", false, DETACHED_PROCESS);
    EXPECT_TRUE(attachedWithStreams(child.exitCode));
}

// The relay is the program's parent: with a console of its own (a command
// prompt), without one (Explorer), or without one but as its debugger.
TEST(StartupConsole, UsesParentConsoleOrDebuggerConsoleOnly) {
    const struct {
        const char* name;
        DWORD relayFlags;
        const wchar_t* relayArguments;
        bool console;
    } cases[] = {
        {"started from a console", CREATE_NEW_CONSOLE, L"--child-relay plain", true},
        {"started from Explorer", DETACHED_PROCESS, L"--child-relay plain", false},
        {"started by a debugger without a console", DETACHED_PROCESS, L"--child-relay debug", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto child = testing::runSelf(c.relayArguments, false, c.relayFlags);
        if (c.console) {
            EXPECT_TRUE(attachedWithStreams(child.exitCode));
        } else {
            EXPECT_EQ(child.exitCode, kNoConsole);
        }
    }
}

}  // namespace
}  // namespace numbrix::windows
