// SPDX-License-Identifier: MIT
#pragma once

namespace numbrix::windows {

// Gives the program a new console of its own and points standard output and
// standard error at it. Used when a debugger runs the program without a
// console; does nothing more when no console can be allocated.
void attachDebugConsole();

// The start-up rule: started from a console, the program writes to that
// console; started under a debugger without one, it gets a console of its own;
// started from Explorer, it gets none.
void attachStartupConsole();

}  // namespace numbrix::windows
