// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QImage>

namespace numbrix {

// Upper bound of a disc's side, so a careless binding cannot ask for a
// gigantic image.
inline constexpr int kMaxDiscSide = 2048;

// A filled, smoothed circle of `side` device pixels in `color`. On the
// software scene graph a round Rectangle paints and keeps an image of its
// own, so a keypad of round keys would hold one per key; discs of one colour
// and size share this one image instead. A null image for a side out of
// range.
QImage discImage(const QColor& color, int side);

}  // namespace numbrix
