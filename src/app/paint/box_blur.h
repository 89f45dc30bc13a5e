// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

namespace numbrix {

// Blurs an 8-bit alpha image in place with three box passes in each
// direction, which approximates a Gaussian of the given standard deviation.
// Plain CPU work, so the result looks the same on every scene-graph backend.
void gaussianBlurAlpha(QImage& alpha, double sigma);

}  // namespace numbrix
