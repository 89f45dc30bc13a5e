// SPDX-License-Identifier: MIT
#pragma once

namespace numbrix::host {

// Has Qt draw a window's next frame as soon as the events that changed it
// are handled, instead of 5 ms later: sets QT_QPA_UPDATE_IDLE_TIME to 0
// unless the user set it. Must run before the application object. True when
// it set the variable.
bool drawFramesWithoutIdleDelay();

// Takes the variable set by drawFramesWithoutIdleDelay out of the
// environment again, so the programs started from here (a browser, the web
// engine's helper) run with their own defaults. Call it once the first frame
// is on screen: Qt reads the variable once, when a window first asks for a
// frame.
void keepFrameSchedulingToThisProcess();

}  // namespace numbrix::host
