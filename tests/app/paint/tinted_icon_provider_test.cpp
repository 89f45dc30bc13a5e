// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "app/paint/tinted_icon_provider.h"
#include "support/qt_application.h"

namespace numbrix {
namespace {

// GoogleTest makes a new fixture object for each test, so each starts with its own provider, built
// here without a folder.
class TintedIconProviderTest : public test::QtApplicationTest {
protected:
    // Tests that do not check the reported size leave `size` out; a local takes it then, so the
    // provider is handed a valid pointer either way.
    QImage request(const QString& id, QSize requested, QSize* size = nullptr) {
        QSize ignored;
        return provider.requestImage(id, size != nullptr ? size : &ignored, requested);
    }
    TintedIconProvider provider;
};

TEST_F(TintedIconProviderTest, DrawsTheIconInTheColourAtTheRequestedSize) {
    QSize size;
    const QImage image = request(QStringLiteral("ff9800/assets/icons/material/round/calculate.svg"),
                                 {24, 24}, &size);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(size, QSize(24, 24));
    EXPECT_EQ(image.size(), QSize(24, 24));

    // Only fully opaque and fully clear pixels are counted. Those partly covered at the edges fall
    // in neither group and their colour is not compared. Of the 576 pixels of a 24 by 24 icon more
    // than 30 must be in each group, which rules out both an empty image and a filled square.
    int opaque = 0;
    int transparent = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() == 255) {
                ++opaque;
                EXPECT_EQ(pixel.rgb(), QColor(0xFF, 0x98, 0x00).rgb()) << x << "," << y;
            } else if (pixel.alpha() == 0) {
                ++transparent;
            }
        }
    }
    EXPECT_GT(opaque, 30) << "the icon's shape is drawn";
    EXPECT_GT(transparent, 30) << "around it stays clear";
}

TEST_F(TintedIconProviderTest, ServesOnlyBundledSvgIcons) {
    // An id is a colour of six hex digits, a slash and a path under assets/. The path with ".."
    // would lead to an icon that exists, yet it must be refused as written. A refusal is a null
    // image.
    const char* const refused[] = {
        "ff9800/assets/icons/material/round/missing.svg",  // no such icon
        "ff9800/assets/images/png/app_icon.png",           // not an SVG
        "ff9800/assets/../assets/icons/material/round/calculate.svg",
        "ff9800/qt/qml/Numbrix/main/MyApp.qml",              // outside assets/
        "zz9800/assets/icons/material/round/calculate.svg",  // not a colour
        "ff98/assets/icons/material/round/calculate.svg",
        "",
    };
    for (const char* id : refused) {
        EXPECT_TRUE(request(QString::fromLatin1(id), {24, 24}).isNull()) << id;
    }
}

TEST_F(TintedIconProviderTest, HugeRequestsAreBounded) {
    // At four bytes a pixel the size asked for would take 40 GB. The request is still answered,
    // with an image of at most 1024 pixels a side.
    const QImage image =
        request(QStringLiteral("000000/assets/icons/material/round/menu.svg"), {100000, 100000});
    ASSERT_FALSE(image.isNull());
    EXPECT_LE(image.width(), 1024);
    EXPECT_LE(image.height(), 1024);
}

TEST_F(TintedIconProviderTest, KeepsEachDrawnIconForTheNextRun) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString calculate = QStringLiteral("ff9800/assets/icons/material/round/calculate.svg");
    QSize ignored;
    // The fixture's provider has no folder, so this drawing is the reference for the images that
    // come from providers with one.
    const QImage drawn = provider.requestImage(calculate, &ignored, {24, 24});
    ASSERT_FALSE(drawn.isNull());

    TintedIconProvider first(dir.path());
    // QImage compares pixels here, not identity, so a drawing and a copy read back from a file can
    // be equal.
    EXPECT_EQ(first.requestImage(calculate, &ignored, {24, 24}), drawn);
    // Another colour, size or icon is another drawing.
    first.requestImage(QStringLiteral("000000/assets/icons/material/round/calculate.svg"), &ignored,
                       {24, 24});
    first.requestImage(calculate, &ignored, {48, 48});
    first.requestImage(QStringLiteral("ff9800/assets/icons/material/round/menu.svg"), &ignored,
                       {24, 24});
    // Four different requests were made: calculate in orange at 24, in black at 24 and in orange
    // at 48, and menu in orange at 24. A key that left out colour, size or path would give fewer
    // files.
    const QStringList kept = QDir(dir.path()).entryList(QDir::Files);
    EXPECT_EQ(kept.size(), 4);

    // A second provider on the same folder stands in for the next run of the application. The size
    // must be reported this time too.
    TintedIconProvider next(dir.path());
    QSize size;
    EXPECT_EQ(next.requestImage(calculate, &size, {24, 24}), drawn);
    EXPECT_EQ(size, QSize(24, 24));

    // Damaged files are drawn again, not shown.
    for (const QString& name : kept) {
        // The file object closes at the end of each turn, which writes the text out before the
        // next provider looks at the folder.
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("NXI1 not an image");
    }
    // Another new provider, so that nothing held in the members of `next` can answer in place of
    // the damaged files.
    TintedIconProvider afterDamage(dir.path());
    EXPECT_EQ(afterDamage.requestImage(calculate, &ignored, {24, 24}), drawn);
}

}  // namespace
}  // namespace numbrix
