// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QString>

namespace numbrix {

// Drawn icons kept on disk between runs, one small file per icon, named by a
// digest of everything the drawing depends on: the next start reads the
// pixels back instead of parsing and drawing the SVG again, which would cost
// the first frame about a millisecond. A file that cannot be read or does not
// hold a whole image is a miss; failing to write one costs only the next
// start's time. Files are replaced atomically, so two instances can share the
// folder.
class IconImageCache {
public:
    // An empty folder keeps nothing.
    explicit IconImageCache(QString directory);

    // The image stored for `recipe` (every input of the drawing, in bytes),
    // or a null image.
    QImage find(const QByteArray& recipe) const;
    void store(const QByteArray& recipe, const QImage& image) const;

    // Larger images are neither stored nor read.
    static constexpr int kMaxSide = 1024;

    // The image a kept file holds (opened for reading, at its start), or a
    // null image unless it holds exactly one, as store() writes it. Reads
    // no more than the image's own bytes.
    static QImage readImage(QIODevice& file);

private:
    QString fileFor(const QByteArray& recipe) const;

    QString directory_;
};

}  // namespace numbrix
