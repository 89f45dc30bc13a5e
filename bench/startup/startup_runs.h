// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace numbrix::test {
class PrivateDesktop;
}

namespace numbrix::bench {

// One start of a program, up to its first frame and a little beyond.
struct StartSample {
    bool ok = false;
    double mappedMs = -1;               // X11 only: the window was mapped
    double firstFrameMs = 0;            // first presented content
    double rssAnonMiB = 0;              // private memory at the first frame
    double cpuMs = 0;                   // CPU time of all its threads by then
    double settledRssAnonMiB = 0;       // a second later
    std::vector<double> keyToScreenMs;  // X11 only: each key press to the next change
    QString failure;
};

// Offscreen: the first frame is the program's own report ("first frame
// presented"), read from its standard error.
StartSample startOffscreen(const QString& program);

// On the private desktop, as a user starts the program: the first frame is
// the first X damage after which its window is not one flat colour, seen by
// a separate X client. Then `keys` presses of alternately "5" and Backspace,
// each timed to the window's next damage.
StartSample startOnX11(const test::PrivateDesktop& desktop, const QString& program, int keys);

}  // namespace numbrix::bench
