// SPDX-License-Identifier: MIT
#pragma once

namespace numbrix::bench {

// The benchmark's own child processes, which run the application in-process
// offscreen at 980 x 760, started as quantora starts it:
// --layout: prints where, in window coordinates, the Settings tab, the
//   "Privacy Policy" entry and a legal page's back control are ("NAME X Y"),
//   for the runs of the real program on X11;
// --measure PAGE N REST: opens the privacy policy (its address PAGE) N times
//   by a tap on its entry, the pointer resting on the entry REST ms before
//   the first tap, and prints "first|again drawn|opaque|settled MS" for each.
int runLegalPageProbe(int argc, char** argv);

}  // namespace numbrix::bench
