// SPDX-License-Identifier: MIT
#pragma once

class QWindow;

namespace numbrix::host {

// SIGTERM, SIGINT and SIGHUP close the window the way its close button
// does, so pending settings are written and the process ends with code 0.
void closeWindowOnTerminationSignals(QWindow& window);

}  // namespace numbrix::host
