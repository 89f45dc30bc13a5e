// SPDX-License-Identifier: MIT
#pragma once

class QWindow;

namespace numbrix::host {

// SIGTERM, SIGINT and SIGHUP (on Windows: the console's Ctrl+C, Ctrl+Break
// and close events) close the window the way its close button does, so
// pending settings are written and the process ends with code 0. One source
// file per platform defines it: close_on_signal_posix.cpp, or
// windows/close_on_signal_windows.cpp.
void closeWindowOnTerminationSignals(QWindow& window);

// What such a request does on the UI thread: closes the window once it is
// shown; before that (start-up still running) or after it is gone, ends the
// event loop, which writes pending settings on the way out.
void closeWindowOrQuit(QWindow* window);

}  // namespace numbrix::host
