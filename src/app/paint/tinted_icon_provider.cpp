// SPDX-License-Identifier: MIT
#include "app/paint/tinted_icon_provider.h"

#include <QColor>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>
#include <QtGlobal>

#include "app/paint/painted_image_cache.h"

namespace numbrix {
namespace {

// Icons are small; a careless sourceSize must not ask for a huge image.
constexpr int kMaxSide = IconImageCache::kMaxSide;
// Part of every cached icon's recipe: change it whenever the drawing below
// changes, so that no run shows an icon drawn the old way.
constexpr char kDrawingVersion[] = "tinted-svg/1";

// "RRGGBB/assets/....svg" into the colour and the resource path, or false.
bool parseId(const QString& id, QColor* color, QString* path) {
    const qsizetype slash = id.indexOf(QLatin1Char('/'));
    if (slash != 6) {
        return false;
    }
    *color = QColor::fromString(QStringView(id).first(slash).toString().prepend(QLatin1Char('#')));
    const QString relative = id.mid(slash + 1);
    if (!color->isValid() || !relative.startsWith(QLatin1String("assets/")) ||
        !relative.endsWith(QLatin1String(".svg")) || relative.contains(QLatin1String(".."))) {
        return false;
    }
    *path = QLatin1String(":/") + relative;
    return true;
}

// Everything the drawing depends on: the SVG's bytes, the colour, the size
// asked for, and the drawing code with the Qt that renders it.
QByteArray recipeOf(const QByteArray& svg, const QColor& color, const QSize& requestedSize) {
    QByteArray recipe(kDrawingVersion);
    recipe += '\0';
    recipe += qVersion();
    recipe += '\0';
    recipe += QByteArray::number(color.rgba()) + ' ' + QByteArray::number(requestedSize.width()) +
              ' ' + QByteArray::number(requestedSize.height());
    recipe += '\0';
    recipe += svg;
    return recipe;
}

}  // namespace

TintedIconProvider::TintedIconProvider(QString cacheDirectory)
    : QQuickImageProvider(QQuickImageProvider::Image), cache_(std::move(cacheDirectory)) {}

QImage TintedIconProvider::requestImage(const QString& id, QSize* size,
                                        const QSize& requestedSize) {
    QColor color;
    QString path;
    if (!parseId(id, &color, &path)) {
        return {};
    }
    const QResource resource(path);
    if (!resource.isValid()) {
        return {};
    }
    const QByteArray svg = resource.uncompressedData();
    const QByteArray recipe = recipeOf(svg, color, requestedSize);
    if (QImage kept = cache_.find(recipe); !kept.isNull()) {
        if (size != nullptr) {
            *size = kept.size();
        }
        return kept;
    }
    // Drawn from the bytes already read for the recipe.
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        return {};
    }
    QSize pixels = renderer.defaultSize();
    if (requestedSize.width() > 0 && requestedSize.height() > 0) {
        pixels = requestedSize;
    } else if (requestedSize.width() > 0 || requestedSize.height() > 0) {
        pixels.scale(requestedSize.width() > 0 ? requestedSize.width() : kMaxSide,
                     requestedSize.height() > 0 ? requestedSize.height() : kMaxSide,
                     Qt::KeepAspectRatio);
    }
    pixels = pixels.boundedTo(QSize(kMaxSide, kMaxSide));
    if (pixels.isEmpty()) {
        return {};
    }
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    // Keep the icon's coverage, take the colour.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
    painter.end();
    // Qt Quick keeps the icon in its pixmap cache, where the paint engine
    // would cost more than the pixels.
    const QImage icon = withoutPaintEngine(image);
    cache_.store(recipe, icon);
    if (size != nullptr) {
        *size = pixels;
    }
    return icon;
}

}  // namespace numbrix
