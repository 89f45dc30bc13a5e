// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/paint/box_blur.h"

namespace numbrix {
namespace {

// The square is centred exactly when side and square differ by an even number: 81 and 21 give from
// = 30, so pixels 30 to 50 are opaque and 40 is the middle.
QImage squareInMiddle(int side, int square) {
    QImage image(side, side, QImage::Format_Alpha8);
    image.fill(0);
    const int from = (side - square) / 2;
    for (int y = from; y < from + square; ++y) {
        for (int x = from; x < from + square; ++x) {
            image.scanLine(y)[x] = 255;
        }
    }
    return image;
}

long long totalAlpha(const QImage& image) {
    long long sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            sum += image.constScanLine(y)[x];
        }
    }
    return sum;
}

TEST(GaussianBlurAlpha, SpreadsTheShapeSymmetricallyAndKeepsItsWeight) {
    QImage image = squareInMiddle(81, 21);
    const long long before = totalAlpha(image);
    gaussianBlurAlpha(image, 6.0);

    const uchar* middle = image.constScanLine(40);
    EXPECT_GT(middle[40], 200) << "the centre stays dark";
    // Column 28 lies two pixels outside the square, whose first column is 30, so it is tinted but
    // stays below half strength.
    EXPECT_GT(middle[28], 0) << "the shadow reaches beyond the shape";
    EXPECT_LT(middle[28], 128);
    // Column 0 is 30 pixels from the square, five times the sigma.
    EXPECT_EQ(middle[0], 0) << "far corners stay clear";
    for (int offset = 1; offset < 40; ++offset) {
        EXPECT_NEAR(middle[40 - offset], middle[40 + offset], 1) << offset;
        // Walking up from the centre must match walking left, which ties the vertical spread to
        // the horizontal one.
        EXPECT_NEAR(image.constScanLine(40 - offset)[40], middle[40 - offset], 1) << offset;
    }
    // Rounding per pass may lose or gain a little, never much.
    EXPECT_NEAR(static_cast<double>(totalAlpha(image)), static_cast<double>(before), before * 0.02);
}

TEST(GaussianBlurAlpha, LeavesImageAloneForUnusableInput) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // 0.4 is positive yet too small to change the image, and NaN fails ordered comparisons, so a
    // plain sigma <= 0 check would let it through.
    for (double sigma : {0.0, -3.0, 0.4, nan}) {
        SCOPED_TRACE(sigma);
        QImage image = squareInMiddle(16, 4);
        // A deep copy, so the comparison does not look at pixels shared with the image being
        // blurred.
        const QImage original = image.copy();
        gaussianBlurAlpha(image, sigma);
        EXPECT_EQ(image, original);
    }
    QImage wrongFormat(8, 8, QImage::Format_ARGB32);
    wrongFormat.fill(Qt::black);
    const QImage original = wrongFormat.copy();
    gaussianBlurAlpha(wrongFormat, 3.0);
    EXPECT_EQ(wrongFormat, original);
}

TEST(GaussianBlurAlpha, HugeSigmaSmearsEvenlyWithoutOverflow) {
    QImage image = squareInMiddle(64, 32);
    // 1e12 does not fit in a 32-bit int, so a radius taken from it without a bound would overflow.
    gaussianBlurAlpha(image, 1e12);
    int lowest = 255;
    int highest = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            lowest = std::min<int>(lowest, image.constScanLine(y)[x]);
            highest = std::max<int>(highest, image.constScanLine(y)[x]);
        }
    }
    EXPECT_LE(highest - lowest, 3) << "a blur far wider than the image leaves it flat";
}

}  // namespace
}  // namespace numbrix
