// SPDX-License-Identifier: MIT
#include "app/main/tinted_icon_provider.h"

#include <QColor>
#include <QPainter>
#include <QSvgRenderer>

namespace numbrix {
namespace {

// Icons are small; a careless sourceSize must not ask for a huge image.
constexpr int kMaxSide = 1024;

// "RRGGBB/assets/....svg" into the colour and the resource path, or false.
bool parseId(const QString& id, QColor* color, QString* path) {
    const qsizetype slash = id.indexOf(QLatin1Char('/'));
    // Exactly six characters must precede the slash; an id without one gives -1 and fails here
    // too.
    if (slash != 6) {
        return false;
    }
    *color = QColor::fromString(QStringView(id).first(slash).toString().prepend(QLatin1Char('#')));
    const QString relative = id.mid(slash + 1);
    // Only SVG files under assets/ are served, and ".." is refused so that a path cannot climb out
    // of that folder.
    if (!color->isValid() || !relative.startsWith(QLatin1String("assets/")) ||
        !relative.endsWith(QLatin1String(".svg")) || relative.contains(QLatin1String(".."))) {
        return false;
    }
    *path = QLatin1String(":/") + relative;
    return true;
}

}  // namespace

TintedIconProvider::TintedIconProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage TintedIconProvider::requestImage(const QString& id, QSize* size,
                                        const QSize& requestedSize) {
    QColor color;
    QString path;
    // A refused id, an unreadable SVG or an empty size gives a null image and leaves `size`
    // untouched.
    if (!parseId(id, &color, &path)) {
        return {};
    }
    QSvgRenderer renderer(path);
    if (!renderer.isValid()) {
        return {};
    }
    QSize pixels = renderer.defaultSize();
    if (requestedSize.width() > 0 && requestedSize.height() > 0) {
        // With both sides given the icon is stretched to them, whatever its proportions.
        pixels = requestedSize;
    } else if (requestedSize.width() > 0 || requestedSize.height() > 0) {
        // The missing side becomes the upper limit, so the given one decides: a 24x48 icon asked
        // for at width 48 is fitted into 48x1024 and becomes 48x96.
        pixels.scale(requestedSize.width() > 0 ? requestedSize.width() : kMaxSide,
                     requestedSize.height() > 0 ? requestedSize.height() : kMaxSide,
                     Qt::KeepAspectRatio);
    }
    pixels = pixels.boundedTo(QSize(kMaxSide, kMaxSide));
    if (pixels.isEmpty()) {
        return {};
    }
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, which would show around the icon and count as coverage
    // below.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    // Keep the icon's coverage, take the colour.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
    painter.end();
    if (size != nullptr) {
        *size = pixels;
    }
    return image;
}

}  // namespace numbrix
