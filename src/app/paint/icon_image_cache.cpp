// SPDX-License-Identifier: MIT
#include "app/paint/icon_image_cache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QtEndian>

#include <cstring>

namespace numbrix {

Q_LOGGING_CATEGORY(lcIconCache, "numbrix.icons.cache", QtInfoMsg)

namespace {

// "NXI1", width, height (little endian), then the rows of premultiplied
// ARGB32 pixels as this machine holds them: the cache is never moved.
constexpr char kMagic[4] = {'N', 'X', 'I', '1'};
constexpr qsizetype kHeaderBytes = 12;

}  // namespace

IconImageCache::IconImageCache(QString directory) : directory_(std::move(directory)) {}

QString IconImageCache::fileFor(const QByteArray& recipe) const {
    const QByteArray digest = QCryptographicHash::hash(recipe, QCryptographicHash::Sha1).toHex();
    return directory_ + QLatin1Char('/') + QString::fromLatin1(digest) + QLatin1String(".icon");
}

QImage IconImageCache::find(const QByteArray& recipe) const {
    if (directory_.isEmpty()) {
        return {};
    }
    QFile file(fileFor(recipe));
    // Unbuffered: the header and the pixels are read once each, straight
    // into their places.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        return {};
    }
    return readImage(file);
}

QImage IconImageCache::readImage(QIODevice& file) {
    // The header first, then exactly the pixels it announces, straight into
    // the image: a read of the largest image the folder may hold (4 MiB)
    // allocates a buffer of that size, 8 MiB as QByteArray grows, for an
    // icon of a few kilobytes.
    char header[kHeaderBytes];
    if (file.read(header, kHeaderBytes) != kHeaderBytes ||
        std::memcmp(header, kMagic, sizeof kMagic) != 0) {
        return {};
    }
    const quint32 width = qFromLittleEndian<quint32>(header + 4);
    const quint32 height = qFromLittleEndian<quint32>(header + 8);
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) {
        return {};
    }
    const qsizetype pixelBytes = qsizetype{4} * width * height;
    if (file.size() != kHeaderBytes + pixelBytes) {
        return {};  // cut short, or more than one image
    }
    QImage image(static_cast<int>(width), static_cast<int>(height),
                 QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        return {};
    }
    // 32-bit pixels leave no padding at the rows' ends: one read fills them all.
    if (image.sizeInBytes() != pixelBytes ||
        file.read(reinterpret_cast<char*>(image.bits()), pixelBytes) != pixelBytes) {
        return {};
    }
    return image;
}

void IconImageCache::store(const QByteArray& recipe, const QImage& image) const {
    if (directory_.isEmpty() || image.isNull() || image.width() > kMaxSide ||
        image.height() > kMaxSide) {
        return;
    }
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QByteArray bytes(kHeaderBytes, Qt::Uninitialized);
    std::memcpy(bytes.data(), kMagic, 4);
    qToLittleEndian<quint32>(static_cast<quint32>(pixels.width()), bytes.data() + 4);
    qToLittleEndian<quint32>(static_cast<quint32>(pixels.height()), bytes.data() + 8);
    const qsizetype rowBytes = qsizetype{4} * pixels.width();
    for (int y = 0; y < pixels.height(); ++y) {
        bytes.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), rowBytes);
    }
    QSaveFile file(fileFor(recipe));
    if (!QDir().mkpath(directory_) || !file.open(QIODevice::WriteOnly) ||
        file.write(bytes) != bytes.size() || !file.commit()) {
        qCDebug(lcIconCache) << "cannot keep an icon in" << directory_ << file.errorString();
    }
}

}  // namespace numbrix
