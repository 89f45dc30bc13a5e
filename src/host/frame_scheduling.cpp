// SPDX-License-Identifier: MIT
#include "host/frame_scheduling.h"

#include <QByteArray>
#include <QtGlobal>

namespace numbrix::host {
namespace {

constexpr char kIdleTimeVariable[] = "QT_QPA_UPDATE_IDLE_TIME";

bool setHere = false;

}  // namespace

bool drawFramesWithoutIdleDelay() {
    // Qt Quick's basic render loop, which the software scene graph uses,
    // draws a frame when the window's update request arrives. Where the
    // platform has no display-synchronised updates (X11, offscreen,
    // Windows with a raster surface), Qt delivers that request on a timer of
    // QT_QPA_UPDATE_IDLE_TIME milliseconds, 5 by default, "to give the event
    // loop a bit of idle time to gather system events". Every key then
    // reached the screen 5 ms after the program had finished with it. A
    // timer of 0 still fires only once the events already queued are
    // handled, so the changes of one key (or of a burst of typed keys) still
    // make one frame, and animations still advance on Qt's animation timer
    // (one frame per tick, as before), now drawn at the tick instead of 5 ms
    // after it.
    if (qEnvironmentVariableIsSet(kIdleTimeVariable)) {
        return false;
    }
    setHere = qputenv(kIdleTimeVariable, QByteArrayLiteral("0"));
    return setHere;
}

void keepFrameSchedulingToThisProcess() {
    if (setHere) {
        qunsetenv(kIdleTimeVariable);
        setHere = false;
    }
}

}  // namespace numbrix::host
