// SPDX-License-Identifier: MIT
#pragma once
// The pages the transition benchmark opens and closes: two tools of the
// Menu tab (Area, the slowest to open, and Length) and the About Us page of
// the Settings tab, by their entries' object names.

namespace numbrix::bench {

struct TransitionPage {
    const char* name;   // as the figures are named
    int tab;            // the shell's tab that holds the entry
    const char* entry;  // the entry's object name
    bool narrowToo;     // measured in the narrow layout as well
};

// The narrow layout's settings are a drawer, not a tab: About Us is
// measured in the wide layout only.
inline constexpr TransitionPage kTransitionPages[] = {
    {"length", 1, "tile:Length", true},
    {"area", 1, "tile:Area", true},
    {"about", 3, "entry:About Us", false},
};

// Per process: the first opening of each page, then the others.
inline constexpr int kTransitionOpenings = 4;

}  // namespace numbrix::bench
