// SPDX-License-Identifier: MIT
#include "main/app_fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLoggingCategory>

namespace numbrix {

Q_LOGGING_CATEGORY(lcFonts, "numbrix.fonts", QtInfoMsg)

bool loadAppFonts() {
    static const char* const faces[] = {
        ":/assets/fonts/poppins/Poppins_400Regular.ttf",
        ":/assets/fonts/poppins/Poppins_500Medium.ttf",
        ":/assets/fonts/poppins/Poppins_600SemiBold.ttf",
        ":/assets/fonts/poppins/Poppins_700Bold.ttf",
    };
    static bool loaded = [] {
        bool all = true;
        for (const char* face : faces) {
            if (QFontDatabase::addApplicationFont(QString::fromLatin1(face)) < 0) {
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
