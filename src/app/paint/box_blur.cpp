// SPDX-License-Identifier: MIT
#include "app/paint/box_blur.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace numbrix {
namespace {

// Widths of three boxes whose repeated application matches the variance of
// a Gaussian with this sigma (the usual "boxes for Gauss" construction).
std::array<int, 3> boxRadii(double sigma) {
    const double ideal = std::sqrt(12.0 * sigma * sigma / 3.0 + 1.0);
    int lower = static_cast<int>(std::floor(ideal));
    if (lower % 2 == 0) {
        --lower;
    }
    const int upper = lower + 2;
    const double m =
        (12.0 * sigma * sigma - 3.0 * lower * lower - 12.0 * lower - 9.0) / (-4.0 * lower - 4.0);
    const long rounded = std::lround(m);
    std::array<int, 3> radii{};
    for (int i = 0; i < 3; ++i) {
        radii[i] = ((i < rounded ? lower : upper) - 1) / 2;
    }
    return radii;
}

// One box pass over `count` samples spaced `stride` apart, edges clamped.
void boxLine(uchar* line, int count, int stride, int radius, std::vector<uchar>& scratch) {
    if (radius <= 0 || count <= 0) {
        return;
    }
    scratch.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        scratch[static_cast<size_t>(i)] = line[static_cast<ptrdiff_t>(i) * stride];
    }
    auto at = [&](int i) { return static_cast<int>(scratch[std::clamp(i, 0, count - 1)]); };
    const int window = 2 * radius + 1;
    int sum = 0;
    for (int i = -radius; i <= radius; ++i) {
        sum += at(i);
    }
    for (int i = 0; i < count; ++i) {
        line[static_cast<ptrdiff_t>(i) * stride] = static_cast<uchar>((sum + window / 2) / window);
        sum += at(i + radius + 1) - at(i - radius);
    }
}

}  // namespace

void gaussianBlurAlpha(QImage& alpha, double sigma) {
    if (alpha.isNull() || alpha.format() != QImage::Format_Alpha8 || !(sigma > 0.5)) {
        return;
    }
    // Beyond a few hundred pixels the blur is invisible anyway; the bound also
    // keeps the arithmetic far from overflow.
    sigma = std::min(sigma, 200.0);
    const int width = alpha.width();
    const int height = alpha.height();
    const int stride = static_cast<int>(alpha.bytesPerLine());
    std::vector<uchar> scratch;
    for (int radius : boxRadii(sigma)) {
        for (int y = 0; y < height; ++y) {
            boxLine(alpha.scanLine(y), width, 1, radius, scratch);
        }
        for (int x = 0; x < width; ++x) {
            boxLine(alpha.bits() + x, height, stride, radius, scratch);
        }
    }
}

}  // namespace numbrix
