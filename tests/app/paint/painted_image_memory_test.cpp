// SPDX-License-Identifier: MIT
// What a painted image costs while it is kept: its pixels, not the raster
// engine that painted them. The heap in use is read from glibc's allocator
// before and after a batch of images is made and kept; the reference is the
// images' own pixel bytes, measured in the same run.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QSizeF>

#include <functional>
#include <vector>

#include "app/paint/disc.h"
#include "app/paint/soft_shadow.h"
#include "app/paint/tinted_icon_provider.h"
#include "support/qt_application.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace numbrix {
namespace {

using PaintedImageMemoryTest = test::QtApplicationTest;

// Beyond its pixels a kept image holds its data header, and a cache entry
// its key and node: under a kibibyte as measured. A paint engine left
// attached costs 3 KiB (a shadow) to 18 KiB (an icon drawn from its SVG).
constexpr double kAllowedBytesBeyondPixels = 2048;

struct Batch {
    double heapBytesPerImage = 0;
    double pixelBytesPerImage = 0;
};

// Makes `count` images with `make(i)` and keeps them all; what the heap
// grew by, per image.
Batch keepImages(int count, const std::function<QImage(int)>& make) {
#if defined(__GLIBC__)
    make(count);  // whatever the first image of a kind sets up once
    std::vector<QImage> kept;
    kept.reserve(static_cast<size_t>(count));
    const struct mallinfo2 before = mallinfo2();
    for (int i = 0; i < count; ++i) {
        kept.push_back(make(i));
    }
    const struct mallinfo2 after = mallinfo2();
    const double heap = static_cast<double>(after.uordblks + after.hblkhd) -
                        static_cast<double>(before.uordblks + before.hblkhd);
    double pixels = 0;
    for (const QImage& image : kept) {
        pixels += static_cast<double>(image.sizeInBytes());
    }
    return {heap / count, pixels / count};
#else
    (void)count;
    (void)make;
    return {};
#endif
}

void expectPixelsOnly(const char* what, const Batch& batch) {
#if !defined(__GLIBC__)
    GTEST_SKIP() << "reads the heap in use from glibc";
#endif
    ASSERT_GT(batch.pixelBytesPerImage, 0) << what;
    EXPECT_LE(batch.heapBytesPerImage, batch.pixelBytesPerImage + kAllowedBytesBeyondPixels)
        << what << ": " << batch.heapBytesPerImage << " bytes kept per image for "
        << batch.pixelBytesPerImage << " bytes of pixels";
}

TEST_F(PaintedImageMemoryTest, AKeptIconHoldsItsPixelsOnly) {
    TintedIconProvider provider;  // no folder: every icon is drawn
    const Batch batch = keepImages(40, [&provider](int i) {
        QSize size;
        // A colour of its own for each: Qt Quick would ask for each anew.
        const QString id = QStringLiteral("%1/assets/icons/material/round/calculate.svg")
                               .arg(0x100000 + i * 0x010101, 6, 16, QLatin1Char('0'));
        return provider.requestImage(id, &size, QSize(24, 24));
    });
    expectPixelsOnly("icons", batch);
}

TEST_F(PaintedImageMemoryTest, AKeptDiscHoldsItsPixelsOnly) {
    // A colour of its own, so each disc is painted here; keys' sides.
    const Batch batch =
        keepImages(40, [](int i) { return discImage(QColor(0x12, 0x34, 0x56), 40 + i); });
    expectPixelsOnly("discs", batch);
}

TEST_F(PaintedImageMemoryTest, AKeptShadowHoldsItsPixelsOnly) {
    SoftShadow shadow;
    shadow.setRadius(12);
    shadow.setBlur(8);
    shadow.setColor(QColor(0x65, 0x43, 0x21, 40));
    // Narrow cards: narrower than a patch, the shadow is painted at each width.
    const Batch batch =
        keepImages(40, [&shadow](int i) { return shadow.patchFor(QSizeF(4 + i, 300), 1).image; });
    expectPixelsOnly("shadows", batch);
}

}  // namespace
}  // namespace numbrix
