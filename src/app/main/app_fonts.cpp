// SPDX-License-Identifier: MIT
#include "app/main/app_fonts.h"

#include <QByteArray>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QResource>
#include <QSignalBlocker>

namespace numbrix {

Q_LOGGING_CATEGORY(lcFonts, "numbrix.fonts", QtInfoMsg)

namespace {

// The face's bytes where the library holds them: the font files are stored
// uncompressed, so the font database and FreeType read them in place instead
// of keeping copies on the heap (about 1.5 MiB for the four faces).
QByteArray faceBytes(const QString& path) {
    const QResource resource(path);
    if (!resource.isValid()) {
        return {};
    }
    if (resource.compressionAlgorithm() != QResource::NoCompression) {
        return resource.uncompressedData();
    }
    return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                   static_cast<qsizetype>(resource.size()));
}

}  // namespace

bool loadAppFonts() {
    static const char* const faces[] = {
        ":/assets/fonts/poppins/Poppins_400Regular.ttf",
        ":/assets/fonts/poppins/Poppins_500Medium.ttf",
        ":/assets/fonts/poppins/Poppins_600SemiBold.ttf",
        ":/assets/fonts/poppins/Poppins_700Bold.ttf",
    };
    static bool loaded = [] {
        // Each face added tells every window that the font database changed,
        // and a window then lays out all its text again and drops the font
        // caches at its next frame. The faces are added before any text is
        // built, so there is nothing to lay out again: the notice is held back.
        const QSignalBlocker quiet(qApp);
        bool all = true;
        for (const char* face : faces) {
            const QByteArray bytes = faceBytes(QString::fromLatin1(face));
            if (bytes.isEmpty() || QFontDatabase::addApplicationFontFromData(bytes) < 0) {
                qCWarning(lcFonts) << "cannot load font" << face;
                all = false;
            }
        }
        return all;
    }();
    QFont font(QStringLiteral("Poppins"));
    QGuiApplication::setFont(font);
    return loaded;
}

}  // namespace numbrix
