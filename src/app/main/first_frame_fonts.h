// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QString>

#include <vector>

class QObject;

namespace numbrix {

// A font the first frame lays its text out in, with text to load it by. The
// text holds what the frame shows in that font and Poppins lacks (the delete
// key's "⌫"), so that the fallback face is loaded with it.
struct FirstFrameFont {
    QFont font;
    QString sample;
};

// The fonts of the first frame in a window `width` wide: the standard
// calculator's keys and display, the labels of the shell's layout for that
// width, and the application's font, which Qt Quick's text layout asks for
// as well.
std::vector<FirstFrameFont> firstFrameFonts(double width);

// Loading a font (matching it through fontconfig, opening its face, shaping
// its first text) takes a few tenths of a millisecond, and the first frame
// lays out text in eight. The GUI thread is idle while the loader thread
// compiles the first screen, so the fonts are loaded then, one per posted
// call: the loader thread's own calls into the GUI thread wait for one font
// at most. Qt keeps the loaded fonts in the GUI thread's font cache, where
// the first frame's text finds them.
void loadFirstFrameFontsAhead(double width, QObject* context);

}  // namespace numbrix
