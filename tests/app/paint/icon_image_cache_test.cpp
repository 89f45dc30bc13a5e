// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

#include "app/paint/icon_image_cache.h"

namespace numbrix {
namespace {

// A small image with opaque, translucent and clear pixels.
QImage sampleImage() {
    QImage image(3, 2, QImage::Format_ARGB32_Premultiplied);
    image.setPixel(0, 0, qRgba(255, 152, 0, 255));
    // setPixel stores the value unchanged in this format, so translucent colours are premultiplied
    // first: 255, 152, 0 at alpha 128 becomes about 128, 76, 0.
    image.setPixel(1, 0, qPremultiply(qRgba(255, 152, 0, 128)));
    image.setPixel(2, 0, qRgba(0, 0, 0, 0));
    image.setPixel(0, 1, qRgba(1, 2, 3, 255));
    image.setPixel(1, 1, qPremultiply(qRgba(200, 100, 50, 20)));
    image.setPixel(2, 1, qRgba(0, 0, 0, 255));
    return image;
}

QStringList keptFiles(const QTemporaryDir& dir) {
    return QDir(dir.path()).entryList(QDir::Files);
}

TEST(IconImageCacheTest, GivesBackWhatWasStoredForTheSameRecipeOnly) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // This cache object is gone at the end of the statement, so the lookups below go through a
    // fresh one and depend on what reached the folder.
    IconImageCache(dir.path()).store("calculate 24 ff9800", sampleImage());

    const IconImageCache later(dir.path());  // as the next run opens it
    EXPECT_EQ(later.find("calculate 24 ff9800"), sampleImage());
    // This recipe and the next differ from the stored one in a single word, first the last and
    // then the middle one.
    EXPECT_TRUE(later.find("calculate 24 000000").isNull());
    EXPECT_TRUE(later.find("calculate 48 ff9800").isNull());
}

TEST(IconImageCacheTest, AFileThatIsNotAWholeImageIsAMiss) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const IconImageCache cache(dir.path());
    cache.store("icon", sampleImage());
    // With a single file in the folder, the first entry must be the one written for "icon".
    ASSERT_EQ(keptFiles(dir).size(), 1);
    const QString path = dir.filePath(keptFiles(dir).first());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    file.close();

    QByteArray hugeHeader = whole;
    hugeHeader[4] = '\xff';  // width 255 + ...: more pixels than the file holds
    hugeHeader[5] = '\xff';
    QByteArray zeroWidth = whole;
    // Bytes 4 to 7 hold the width; clearing all four gives zero whatever their order.
    zeroWidth[4] = zeroWidth[5] = zeroWidth[6] = zeroWidth[7] = '\0';
    QByteArray otherMagic = whole;
    otherMagic[0] = 'X';
    const struct {
        const char* what;
        QByteArray bytes;
    } damaged[] = {
        {"empty", {}},
        {"header only", whole.left(12)},
        {"cut short", whole.chopped(1)},
        {"one byte too many", whole + '\0'},
        {"size beyond the file", hugeHeader},
        {"no width", zeroWidth},
        {"another format", otherMagic},
    };
    for (const auto& [what, bytes] : damaged) {
        // Each variant replaces the file under the same name, so the recipe still leads to it, and
        // Truncate keeps a shorter variant from ending in old bytes.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << what;
        file.write(bytes);
        // Closing flushes the written bytes, so find meets the complete variant.
        file.close();
        EXPECT_TRUE(cache.find("icon").isNull()) << what;
    }
}

// A kept file in memory that remembers the largest read asked of it: what
// the reader allocates to read into.
class ReadSizeRecorder : public QBuffer {
public:
    using QBuffer::QBuffer;
    qint64 largestRead = 0;

protected:
    // QIODevice hands the requested size down as maxSize, which may be more than the buffer holds;
    // it is recorded before QBuffer cuts it to what is left.
    qint64 readData(char* data, qint64 maxSize) override {
        largestRead = std::max(largestRead, maxSize);
        return QBuffer::readData(data, maxSize);
    }
};

TEST(IconImageCacheTest, ReadingAKeptIconAsksForNoMoreThanItsOwnBytes) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const IconImageCache cache(dir.path());
    for (const int side : {1, 28, IconImageCache::kMaxSide}) {
        QImage icon(side, side, QImage::Format_ARGB32_Premultiplied);
        icon.fill(qRgba(255, 152, 0, 255));
        const QByteArray recipe = "icon " + QByteArray::number(side);
        // The test does not assume how the cache names its files, so the new one is found by
        // comparing the folder before and after the store.
        const QStringList before = keptFiles(dir);
        cache.store(recipe, icon);
        ASSERT_EQ(cache.find(recipe), icon) << side;

        QStringList added = keptFiles(dir);
        added.removeIf([&before](const QString& name) { return before.contains(name); });
        ASSERT_EQ(added.size(), 1) << side;
        QFile file(dir.filePath(added.first()));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        ReadSizeRecorder device(&bytes);
        // Without Unbuffered, QIODevice would fill its own buffer in larger chunks, and the
        // recorder would see that size and not the reader's.
        ASSERT_TRUE(device.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        EXPECT_EQ(IconImageCache::readImage(device), icon) << side;
        // A read asks for a buffer of the size it asks for.
        EXPECT_LE(device.largestRead, bytes.size()) << side;
    }
}

TEST(IconImageCacheTest, WithoutAUsableFolderNothingIsKept) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A plain file named "file" makes "file/icons" impossible to create as a folder.
    QFile blocker(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    for (const QString& folder : {QString(), dir.filePath(QStringLiteral("file/icons"))}) {
        const IconImageCache cache(folder);
        cache.store("icon", sampleImage());
        EXPECT_TRUE(cache.find("icon").isNull()) << folder.toStdString();
    }
}

TEST(IconImageCacheTest, ImagesBeyondTheLargestSideAreNotKept) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // One side is a pixel too long while the height is 1, so the limit is tested on a single side
    // and not on the pixel count.
    QImage wide(IconImageCache::kMaxSide + 1, 1, QImage::Format_ARGB32_Premultiplied);
    wide.fill(Qt::black);
    IconImageCache(dir.path()).store("wide", wide);
    EXPECT_TRUE(keptFiles(dir).isEmpty());
}

}  // namespace
}  // namespace numbrix
