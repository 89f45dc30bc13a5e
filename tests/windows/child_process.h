// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <string>

namespace numbrix::windows::testing {

// Some behaviours belong to a whole process (its command line, its console),
// so the tests start this test program again in a child mode and look at what
// the child reports.
struct ChildResult {
    DWORD exitCode = ~0u;
    std::string output;  // the child's standard output, when captured
};

// Runs this executable with the wide `arguments` appended to its quoted path.
// With `captureOutput` the child's standard output is a pipe read to the end;
// otherwise the child gets no standard handles, like a program started from
// Explorer, and `creationFlags` decide about its console.
ChildResult runSelf(const std::wstring& arguments, bool captureOutput, DWORD creationFlags = 0);

// Exit codes of the console modes.
constexpr DWORD kNoConsole = 20;
constexpr DWORD kConsole = 21;
constexpr DWORD kStdoutNotOnConsole = 22;
constexpr DWORD kStderrNotOnConsole = 23;

// Exit codes of the console-event mode.
constexpr DWORD kCloseRequested = 30;
constexpr DWORD kCloseNotRequested = 31;
constexpr DWORD kCtrlEventNotSent = 32;

// Wine's C runtime cannot reopen a stream that started without a descriptor,
// so there a console can be attached but the standard streams stay silent.
bool runningUnderWine();

// Dispatches the child modes; returns -1 when `argv` asks for none.
int runChildMode(int argc, char** argv);

}  // namespace numbrix::windows::testing
