// SPDX-License-Identifier: MIT
#pragma once
// The benchmark's child processes, offscreen, in-process, the application
// started as quantora starts it:
//   --layout WIDTH: prints where a tap opens each page and closes it
//     ("name x y" lines) in the window made WIDTH x 760.
//   --measure WIDTH: the window made WIDTH x 760, then the reference (a
//     calculation typed on the standard calculator) and each page opened
//     and closed by taps on its entry and its back control, several times;
//     prints "name value" lines (see page_transition_bench.cpp).
//   --shots WIDTH DIR: the window made WIDTH x 760, a tool page opened and
//     closed, with a picture of every frame of both transitions in DIR.

namespace numbrix::bench {

int runTransitionProbe(int argc, char** argv);

}  // namespace numbrix::bench
