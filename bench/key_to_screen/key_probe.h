// SPDX-License-Identifier: MIT
#pragma once
// The benchmark's child processes, offscreen, in-process:
//   --layout: the application as quantora starts it; prints where the X11
//     runs click and what they check ("name x y" and "name x y rgb" lines).
//   --keys SCREEN KEYS [qt|host]: SCREEN is bare (the bare window),
//     standard, scientific or converter (Length); prints one "key MS" line
//     per key (posted to the window as the platform delivers one, timed to
//     the next frame presented) and "cpu_per_key MS". qt: Qt's frame
//     scheduling (the bare window's default); host: quantora's (the
//     application's default).

namespace numbrix::bench {

int runKeyProbe(int argc, char** argv);

}  // namespace numbrix::bench
