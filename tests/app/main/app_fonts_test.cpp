// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QResource>

#include "app/main/app_fonts.h"
#include "support/qt_application.h"

namespace numbrix {
namespace {

// Checks that loading the app's fonts makes Poppins the default in four weights, and that a font
// file sits in the resources in a form that can be used without unpacking.
class AppFontsTest : public test::QtApplicationTest {};

TEST_F(AppFontsTest, PoppinsInFourWeightsBecomesTheDefaultFont) {
    ASSERT_TRUE(loadAppFonts());
    const QStringList styles = QFontDatabase::styles(QStringLiteral("Poppins"));
    for (const char* style : {"Regular", "Medium", "SemiBold", "Bold"}) {
        EXPECT_TRUE(styles.contains(QString::fromLatin1(style))) << style;
    }
    EXPECT_EQ(QGuiApplication::font().family(), QStringLiteral("Poppins"));

    // A face really resolves to the bundled file (not a fallback) and can
    // be used for text.
    QFont medium(QStringLiteral("Poppins"));
    medium.setWeight(QFont::Medium);
    // QFont would only repeat what was asked for; QFontInfo reports the font that was actually
    // matched.
    EXPECT_EQ(QFontInfo(medium).family(), QStringLiteral("Poppins"));
    EXPECT_EQ(QFontInfo(medium).weight(), QFont::Medium);
}

TEST_F(AppFontsTest, FacesAreStoredUncompressedSoTheyAreReadInPlace) {
    const QResource regular(QStringLiteral(":/assets/fonts/poppins/Poppins_400Regular.ttf"));
    ASSERT_TRUE(regular.isValid());
    // A compressed resource would first have to be unpacked into memory of its own.
    EXPECT_EQ(regular.compressionAlgorithm(), QResource::NoCompression);
}

}  // namespace
}  // namespace numbrix
