// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QImage>

#include <memory>

#include "app/paint/soft_shadow.h"
#include "support/qt_application.h"

namespace numbrix {
namespace {

// Draws a nine-patch source stretched to `size` the way the scene graph does:
// borders as they are, the middle row and column repeated.
QImage stretch(const QImage& patch, int borderX, int borderY, QSize size) {
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    // Maps a pixel of the stretched image back to a patch pixel along one axis. With border 3 and
    // a patch of 7 drawn at length 10, pixels 0 to 2 stay as they are, 3 to 6 all read patch pixel
    // 3, and 7 to 9 read 4 to 6.
    const auto source = [](int border, int at, int length, int patchLength) {
        // A border of 0 means the patch already has the full length on this axis. Without this
        // early return every position would fall through to the last line and read pixel 0.
        if (border == 0) {
            return at;
        }
        if (at < border) {
            return at;
        }
        // Counts from the far end, so the last pixel drawn reads the last pixel of the patch.
        if (at >= length - border) {
            return at - (length - patchLength);
        }
        return border;
    };
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            out.setPixel(x, y,
                         patch.pixel(source(borderX, x, size.width(), patch.width()),
                                     source(borderY, y, size.height(), patch.height())));
        }
    }
    return out;
}

// One shape of shadow, with the axes on which its patch is expected to stretch.
struct ShadowCase {
    const char* name;
    qreal blur, radius, offsetX, offsetY;
    QSize size;
    bool stretchesX, stretchesY;
};

class SoftShadowLooks : public test::QtApplicationTest,
                        public ::testing::WithParamInterface<ShadowCase> {};

// The stretched patch must look like the shadow painted whole.
TEST_P(SoftShadowLooks, StretchedPatchMatchesTheWholeShadow) {
    const ShadowCase& c = GetParam();
    SoftShadow shadow;
    shadow.setBlur(c.blur);
    shadow.setRadius(c.radius);
    shadow.setOffsetX(c.offsetX);
    shadow.setOffsetY(c.offsetY);
    shadow.setColor(QColor(0, 0, 0, 200));

    // At scale 1 one unit of the card is one pixel of the image, so borders, patch and card sizes
    // compare directly.
    const SoftShadow::Patch patch = shadow.patchFor(QSizeF(c.size), 1.0);
    const int borderX = static_cast<int>(patch.borderX);
    const int borderY = static_cast<int>(patch.borderY);
    EXPECT_EQ(borderX > 0, c.stretchesX);
    EXPECT_EQ(borderY > 0, c.stretchesY);
    // A stretched axis holds two borders and the one middle pixel that is repeated; an axis that
    // does not stretch keeps the card's full length.
    EXPECT_EQ(patch.image.size(), QSize(borderX > 0 ? 2 * borderX + 1 : c.size.width(),
                                        borderY > 0 ? 2 * borderY + 1 : c.size.height()));

    const QImage drawn = stretch(patch.image, borderX, borderY, c.size);
    const QImage whole = shadow.wholeShadow(QSizeF(c.size), 1.0);
    ASSERT_EQ(whole.size(), c.size);
    // The shadow is black, so its alpha carries the whole picture and colour needs no comparing.
    // Tracking the largest difference makes one bad pixel count, where an average would hide it.
    int worst = 0;
    for (int y = 0; y < c.size.height(); ++y) {
        for (int x = 0; x < c.size.width(); ++x) {
            worst =
                std::max(worst, std::abs(qAlpha(drawn.pixel(x, y)) - qAlpha(whole.pixel(x, y))));
        }
    }
    EXPECT_LE(worst, 2) << "largest alpha difference";
}

// The generator turns each name into part of the test's name, so names must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Shapes, SoftShadowLooks,
    ::testing::Values(ShadowCase{"rail", 10, 0, 2, 0, {120, 500}, true, true},
                      ShadowCase{"floating_bar", 12, 28, 0, 4, {400, 110}, true, false},
                      ShadowCase{"no_blur", 0, 8, 0, 0, {60, 60}, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// At scale 2 a card of 30 by 30 needs an image of 60 by 60, and borders of 0 say that neither axis
// may be stretched.
TEST(SoftShadow, ShadowTooSmallToStretchIsPaintedWhole) {
    test::ensureApplication();
    SoftShadow shadow;
    shadow.setBlur(10);
    const SoftShadow::Patch patch = shadow.patchFor(QSizeF(30, 30), 2.0);
    EXPECT_EQ(patch.borderX, 0);
    EXPECT_EQ(patch.borderY, 0);
    EXPECT_EQ(patch.image.size(), QSize(60, 60));
}

// Cards of one kind share one painted patch; any difference in what the
// patch depends on paints a new one.
TEST(SoftShadowPatches, AreSharedBetweenShadowsOfOneKind) {
    // A plain TEST has no fixture to create the application, so it is made here; later calls
    // return the same one.
    test::ensureApplication();
    // Radius and offset are the same for every shadow made here, so blur and colour alone tell
    // them apart.
    const auto make = [](qreal blur, QColor color) {
        auto shadow = std::make_unique<SoftShadow>();
        shadow->setBlur(blur);
        shadow->setRadius(16);
        shadow->setOffsetY(3);
        shadow->setColor(color);
        return shadow;
    };
    const auto first = make(10, QColor(0, 0, 0, 15));
    const auto second = make(10, QColor(0, 0, 0, 15));
    const auto blurrier = make(12, QColor(0, 0, 0, 15));
    const auto darker = make(10, QColor(0, 0, 0, 40));
    // QImage copies that share their pixels have the same cacheKey, while an image painted
    // separately gets another, even if it looks the same. Equal keys therefore prove sharing, not
    // just likeness.
    const QImage shared = first->patchFor(QSizeF(200, 150), 1.0).image;
    EXPECT_EQ(second->patchFor(QSizeF(320, 400), 1.0).image.cacheKey(), shared.cacheKey())
        << "a longer card of the same kind stretches the same patch";
    EXPECT_NE(blurrier->patchFor(QSizeF(200, 150), 1.0).image.cacheKey(), shared.cacheKey());
    EXPECT_NE(darker->patchFor(QSizeF(200, 150), 1.0).image.cacheKey(), shared.cacheKey());
    EXPECT_NE(first->patchFor(QSizeF(200, 150), 2.0).image.cacheKey(), shared.cacheKey());
    EXPECT_NE(first->patchFor(QSizeF(30, 150), 1.0).image.cacheKey(), shared.cacheKey())
        << "a card too small to stretch has a patch of its own size";
}

}  // namespace
}  // namespace numbrix
