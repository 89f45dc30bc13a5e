// SPDX-License-Identifier: MIT
#pragma once

namespace numbrix::host {

// The web engine (Chromium) refuses to start its sandbox for the root user
// and ends the whole process when asked to: a program run as root
// (containers, kiosks, test machines) would die the moment a legal page
// opened. As root, and only then, the engine is told to start without its
// sandbox (QTWEBENGINE_DISABLE_SANDBOX, which leaves the user's own
// QTWEBENGINE_CHROMIUM_FLAGS as they are). It only sets the environment and
// loads nothing; it runs first thing in main(), before any thread exists
// that could read the environment while it changes.
void allowWebEngineWithoutSandboxForRoot();

}  // namespace numbrix::host
