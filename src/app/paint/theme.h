// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QString>

namespace numbrix {

// The one home of the colours, the font family and the sizes that recur
// across the screens. In C++ so that no file compiles it and building the
// first frame creates it without running script; translucent colours are
// given as 0xAARRGGBB.
class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor accent READ accent CONSTANT FINAL)
    Q_PROPERTY(QColor background READ background CONSTANT FINAL)
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT FINAL)
    Q_PROPERTY(QColor textColor READ textColor CONSTANT FINAL)
    Q_PROPERTY(int appBarTitleSize READ appBarTitleSize CONSTANT FINAL)
    Q_PROPERTY(int contentMaxWidth READ contentMaxWidth CONSTANT FINAL)
    Q_PROPERTY(int pageAnimationDuration READ pageAnimationDuration CONSTANT FINAL)
    Q_PROPERTY(QColor railLabel READ railLabel CONSTANT FINAL)
    Q_PROPERTY(QColor railSelection READ railSelection CONSTANT FINAL)
    Q_PROPERTY(QColor tabInactive READ tabInactive CONSTANT FINAL)
    Q_PROPERTY(QColor surface READ surface CONSTANT FINAL)
    Q_PROPERTY(QColor railShadow READ railShadow CONSTANT FINAL)
    Q_PROPERTY(QColor railEdge READ railEdge CONSTANT FINAL)
    Q_PROPERTY(QColor hoverTint READ hoverTint CONSTANT FINAL)
    Q_PROPERTY(QColor tabBarShadow READ tabBarShadow CONSTANT FINAL)
    Q_PROPERTY(QColor tabBarBorder READ tabBarBorder CONSTANT FINAL)
    Q_PROPERTY(QColor snackbarBackground READ snackbarBackground CONSTANT FINAL)
    Q_PROPERTY(QColor pageBackground READ pageBackground CONSTANT FINAL)
    Q_PROPERTY(QColor secondaryText READ secondaryText CONSTANT FINAL)
    Q_PROPERTY(QColor bodyText READ bodyText CONSTANT FINAL)
    Q_PROPERTY(QColor faintBorder READ faintBorder CONSTANT FINAL)
    Q_PROPERTY(QColor divider READ divider CONSTANT FINAL)
    Q_PROPERTY(QColor sheetHandle READ sheetHandle CONSTANT FINAL)
    Q_PROPERTY(QColor keypadText READ keypadText CONSTANT FINAL)
    Q_PROPERTY(QColor sideKeyGround READ sideKeyGround CONSTANT FINAL)
    Q_PROPERTY(QColor tileGradientStart READ tileGradientStart CONSTANT FINAL)
    Q_PROPERTY(QColor tileGradientEnd READ tileGradientEnd CONSTANT FINAL)
    Q_PROPERTY(QColor tileShadow READ tileShadow CONSTANT FINAL)
    Q_PROPERTY(QColor chipGround READ chipGround CONSTANT FINAL)
    Q_PROPERTY(QColor iconCardShadow READ iconCardShadow CONSTANT FINAL)
    Q_PROPERTY(int pageMargin READ pageMargin CONSTANT FINAL)
    Q_PROPERTY(QColor ripple READ ripple CONSTANT FINAL)
    Q_PROPERTY(int rippleDuration READ rippleDuration CONSTANT FINAL)
    Q_PROPERTY(QColor keyGround READ keyGround CONSTANT FINAL)
    Q_PROPERTY(QColor textOnAccent READ textOnAccent CONSTANT FINAL)
    Q_PROPERTY(QColor accentTint READ accentTint CONSTANT FINAL)
    Q_PROPERTY(QColor separator READ separator CONSTANT FINAL)
    Q_PROPERTY(QColor focusRing READ focusRing CONSTANT FINAL)
    Q_PROPERTY(QColor focusRingHalo READ focusRingHalo CONSTANT FINAL)
    Q_PROPERTY(int focusRingWidth READ focusRingWidth CONSTANT FINAL)
    Q_PROPERTY(QColor toolTipGround READ toolTipGround CONSTANT FINAL)
    Q_PROPERTY(QColor toolTipText READ toolTipText CONSTANT FINAL)

public:
    using QObject::QObject;

    // The seed colour: the active row, the selected option, tab and unit.
    QColor accent() const { return QColor::fromRgba(0xFFFF9800); }
    QColor background() const { return QColor::fromRgba(0xFFF6F7F9); }
    QString fontFamily() const { return QStringLiteral("Poppins"); }
    QColor textColor() const { return QColor::fromRgba(0xFF000000); }

    // App bars of pages pushed above the shell.
    int appBarTitleSize() const { return 24; }

    // Navigation shell.
    int contentMaxWidth() const { return 500; }
    int pageAnimationDuration() const { return 300; }
    QColor railLabel() const { return QColor::fromRgba(0xFF757575); }

    // The rail's selected pill: the seed's hue, pale (saturation 70 %,
    // lightness 90 %).
    QColor railSelection() const { return QColor::fromRgba(0xFFF7E9D4); }
    QColor tabInactive() const { return QColor::fromRgba(0xFF9098A3); }

    // The rail's and the floating tab bar's cards, their shadows and edges,
    // and the hover tint of a rail destination.
    QColor surface() const { return QColor::fromRgba(0xFFFFFFFF); }
    QColor railShadow() const { return QColor::fromRgba(0x14000000); }

    // The rail's edge is 5 % black on the white rail, given as the opaque
    // colour that makes: the software renderer blends a translucent fill as
    // tall as the window on a pool of threads it starts for it.
    QColor railEdge() const { return QColor::fromRgba(0xFFF2F2F2); }
    QColor hoverTint() const { return QColor::fromRgba(0x0D000000); }
    QColor tabBarShadow() const { return QColor::fromRgba(0x17000000); }
    QColor tabBarBorder() const { return QColor::fromRgba(0x0F000000); }

    // The notices' card: grey 0xFF9E9E9E at 35 % on the app's background,
    // given opaque, so that whatever lies under a notice never shows
    // through its text.
    QColor snackbarBackground() const { return QColor::fromRgba(0xFFD7D8D9); }

    // White: the linear converters' bodies, the finance menu, and the screen
    // kit's cards (converter rows, sheets, dialogs, tiles). The calculators'
    // history lines are secondary text too.
    QColor pageBackground() const { return QColor::fromRgba(0xFFFFFFFF); }
    QColor secondaryText() const { return QColor::fromRgba(0xFF9E9E9E); }

    // Paragraphs of the information pages.
    QColor bodyText() const { return QColor::fromRgba(0xFF555555); }
    QColor faintBorder() const { return QColor::fromRgba(0x0F000000); }
    QColor divider() const { return QColor::fromRgba(0x339E9E9E); }
    QColor sheetHandle() const { return QColor::fromRgba(0xFFE0E0E0); }
    QColor keypadText() const { return QColor::fromRgba(0xDD000000); }
    QColor sideKeyGround() const { return QColor::fromRgba(0x1A9E9E9E); }
    QColor tileGradientStart() const { return QColor::fromRgba(0xFFFFF3E0); }
    QColor tileGradientEnd() const { return QColor::fromRgba(0xFFFFE0B2); }
    QColor tileShadow() const { return QColor::fromRgba(0x0F000000); }

    // GST rate chips not selected (the selected one is the accent).
    QColor chipGround() const { return QColor::fromRgba(0xFFEEEEEE); }

    // The shadow under the app icon's card on the about page.
    QColor iconCardShadow() const { return QColor::fromRgba(0x14000000); }
    int pageMargin() const { return 15; }

    // Every key's press ripple.
    QColor ripple() const { return QColor::fromRgba(0x1A9E9E9E); }
    int rippleDuration() const { return 200; }

    // Calculator screens: the keys' ground (white; the "=" key's text on the
    // accent), the tint of a switched-on key, the line between display and
    // keypad.
    QColor keyGround() const { return QColor::fromRgba(0xFFFFFFFF); }
    QColor textOnAccent() const { return QColor::fromRgba(0xFFFFFFFF); }
    QColor accentTint() const { return QColor::fromRgba(0x33FF9800); }
    QColor separator() const { return QColor::fromRgba(0x1A000000); }

    // The keyboard focus: a ring in the accent, with a white line inside
    // it so that it shows on the accent's own fills as well.
    QColor focusRing() const { return accent(); }
    QColor focusRingHalo() const { return QColor::fromRgba(0xFFFFFFFF); }
    int focusRingWidth() const { return 2; }

    // A key's tooltip naming its keyboard key.
    QColor toolTipGround() const { return QColor::fromRgba(0xFF424242); }
    QColor toolTipText() const { return QColor::fromRgba(0xFFFFFFFF); }
};

}  // namespace numbrix
