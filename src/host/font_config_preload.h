// SPDX-License-Identifier: MIT
#pragma once

#include <thread>

namespace numbrix::host {

// Loads fontconfig's configuration (its files and the font caches) on a second
// thread while the application object connects to the display. The first
// frame's text needs it, and loading it takes several milliseconds that would
// otherwise fall on the GUI thread just when the first screen is compiling on
// the QML loader thread, with both competing for the same cores. Started first
// thing in main(); wait() is called before the font database is first used.
class FontConfigPreload {
public:
    FontConfigPreload();
    ~FontConfigPreload();
    FontConfigPreload(const FontConfigPreload&) = delete;
    FontConfigPreload& operator=(const FontConfigPreload&) = delete;

    // Returns once the configuration is loaded (or the load gave up: Qt then
    // loads it itself, as it would have). Later calls return at once.
    void wait();

private:
    std::thread loading_;
};

}  // namespace numbrix::host
