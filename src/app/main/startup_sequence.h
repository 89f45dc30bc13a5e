// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>

#include "app/core/app_title.h"
#include "app/core/host_services.h"

namespace numbrix {

inline constexpr double kMinimumWindowWidth = 520.0;
inline constexpr double kMinimumWindowHeight = 680.0;

// The parts of start-up that touch the settings files and the QML engine,
// passed in so the order of the steps can be checked with fakes.
struct StartupSteps {
    // Starts compiling the frame in the background; runs first, so the
    // compilation overlaps the steps that wait. May be empty.
    std::function<void()> prepareFrame;
    // Opens the settings store; calls `opened` on the UI thread once it is.
    std::function<void(std::function<void()> opened)> openSettings;
    // Builds the frame (waiting for its compilation if need be), then calls
    // `shown` with an empty text on success, else with what went wrong.
    std::function<void(std::function<void(const QString& failure)> shown)> showFrame;
};

// The application's start-up, in order (the frame compiling all along): ask
// for the connectivity kinds without waiting (the answer is logged, "No
// Internet Connection" when offline, whenever it comes), send the window
// title and the minimum size, open the settings store and wait, then build
// the frame and let the host show the window.
void runStartup(const HostServices& services, StartupSteps steps);

}  // namespace numbrix
