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
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray bytes = file.read(kHeaderBytes + qsizetype{4} * kMaxSide * kMaxSide + 1);
    if (bytes.size() < kHeaderBytes || std::memcmp(bytes.constData(), kMagic, 4) != 0) {
        return {};
    }
    const quint32 width = qFromLittleEndian<quint32>(bytes.constData() + 4);
    const quint32 height = qFromLittleEndian<quint32>(bytes.constData() + 8);
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide ||
        bytes.size() != kHeaderBytes + qsizetype{4} * width * height) {
        return {};
    }
    QImage image(static_cast<int>(width), static_cast<int>(height),
                 QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        return {};
    }
    const char* rows = bytes.constData() + kHeaderBytes;
    const qsizetype rowBytes = qsizetype{4} * width;
    for (int y = 0; y < image.height(); ++y) {
        std::memcpy(image.scanLine(y), rows + y * rowBytes, static_cast<size_t>(rowBytes));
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
