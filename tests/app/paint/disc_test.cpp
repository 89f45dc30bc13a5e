// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "app/paint/disc.h"
#include "support/qt_application.h"

namespace numbrix {
namespace {

using DiscTest = test::QtApplicationTest;

// One disc to draw; name labels the failure output, and side is both width and height in pixels.
struct DiscCase {
    const char* name;
    QColor color;
    int side;
};

TEST_F(DiscTest, FillsTheCircleAndLeavesTheCornersClear) {
    const DiscCase cases[] = {
        {"white key", QColor(Qt::white), 70},
        {"accent key", QColor(0xFF, 0x98, 0x00), 61},
        {"translucent ground", QColor(0x9E, 0x9E, 0x9E, 0x1A), 40},
        {"one pixel", QColor(Qt::black), 1},
    };
    for (const DiscCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = discImage(c.color, c.side);
        ASSERT_EQ(image.size(), QSize(c.side, c.side));
        const QColor centre = image.pixelColor(c.side / 2, c.side / 2);
        // A single pixel has no separate corner or rim, so that case goes to the weaker check in
        // the else branch.
        if (c.side > 2) {
            // Premultiplied pixels of a translucent colour round a little.
            EXPECT_EQ(centre.alpha(), c.color.alpha());
            // For the translucent ground alpha is 26: red 158 is stored as about 16 and read back
            // as about 157, one off.
            EXPECT_NEAR(centre.red(), c.color.red(), 2);
            EXPECT_NEAR(centre.green(), c.color.green(), 2);
            EXPECT_NEAR(centre.blue(), c.color.blue(), 2);
            EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
            EXPECT_EQ(image.pixelColor(c.side - 1, c.side - 1).alpha(), 0);
            // The rim is smoothed: some pixel along the middle row is only
            // partly covered.
            bool partial = false;
            for (int x = 0; x < c.side / 2; ++x) {
                const int alpha = image.pixelColor(x, c.side / 2).alpha();
                // Compared with the colour's own alpha: where that is 26, a fully covered pixel
                // has 26 and the rim shows as 1 to 25.
                partial = partial || (alpha > 0 && alpha < c.color.alpha());
            }
            EXPECT_TRUE(partial);
        } else {
            EXPECT_GT(centre.alpha(), 0);
        }
    }
}

TEST_F(DiscTest, DiscsOfOneColourAndSizeShareOneImage) {
    const QImage first = discImage(QColor(Qt::white), 64);
    // Copies of a QImage that share their pixels have the same cacheKey, so equal keys mean the
    // disc was not drawn again.
    EXPECT_EQ(discImage(QColor(Qt::white), 64).cacheKey(), first.cacheKey());
    EXPECT_NE(discImage(QColor(Qt::white), 65).cacheKey(), first.cacheKey());
    EXPECT_NE(discImage(QColor(0xFF, 0x98, 0x00), 64).cacheKey(), first.cacheKey());
}

TEST_F(DiscTest, SizesOutOfRangeGiveNoImage) {
    // A side of 1 << 30 would mean 2^60 pixels, so the range has to be checked before anything is
    // allocated.
    for (int side : {0, -3, 2049, 1 << 30}) {
        EXPECT_TRUE(discImage(QColor(Qt::white), side).isNull()) << side;
    }
}

}  // namespace
}  // namespace numbrix
