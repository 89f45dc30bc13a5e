// SPDX-License-Identifier: MIT
#pragma once
// What the legal page benchmark opens and looks at, shared by its programs:
// a local page of one flat colour, the window both programs use, the point
// looked at and when that point counts as the page drawn.
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

#include <cstdlib>

namespace numbrix::bench {

// Far from every colour of the settings page and the legal page's ground.
constexpr long kPageColour = 0x3366CC;
constexpr const char* kPageHtml =
    "<html><body style=\"margin:0;background:#3366cc\"></body></html>";

// Both programs' windows: 980 x 760 at (10, 10), and the middle of the body
// under the 64-pixel title bar.
constexpr int kWindowX = 10;
constexpr int kWindowY = 10;
constexpr int kWindowWidth = 980;
constexpr int kWindowHeight = 760;
constexpr int kProbeX = kWindowWidth / 2;
constexpr int kProbeY = 64 + (kWindowHeight - 64) / 2;
// Where the reference program is tapped: its bar.
constexpr int kFloorBarX = kWindowWidth / 2;
constexpr int kFloorBarY = 32;

// When the point counts as showing the page, from the colour it had before
// the press: drawn, once it is nearer the page's colour than that colour (a
// page that fades in as it slides is drawn half-way through its fade);
// opaque, each channel within 24 of the page's colour (88 % of the fade over
// the legal page's ground); settled, exactly the page's colour, which the
// toolkit's page transition (200 ms) bounds from below.
constexpr int kOpaqueTolerance = 24;

inline long channelDistance(long a, long b) {
    long sum = 0;
    for (int shift : {0, 8, 16}) {
        sum += std::labs(((a >> shift) & 0xFF) - ((b >> shift) & 0xFF));
    }
    return sum;
}

inline bool isPageColour(long rgb, int tolerance) {
    if (rgb < 0) {
        return false;
    }
    for (int shift : {0, 8, 16}) {
        if (std::labs(((rgb >> shift) & 0xFF) - ((kPageColour >> shift) & 0xFF)) > tolerance) {
            return false;
        }
    }
    return true;
}

// The three moments of one opening, in milliseconds from the press; -1 for
// one that did not come.
struct PageTimes {
    double drawnMs = -1;
    double opaqueMs = -1;
    double settledMs = -1;

    // Notes what `rgb`, seen `atMs` after the press, shows; true once settled.
    bool see(long rgb, long before, double atMs) {
        if (rgb < 0) {
            return false;
        }
        if (drawnMs < 0 && channelDistance(rgb, kPageColour) < channelDistance(rgb, before)) {
            drawnMs = atMs;
        }
        if (opaqueMs < 0 && isPageColour(rgb, kOpaqueTolerance)) {
            opaqueMs = atMs;
        }
        if (isPageColour(rgb, 0)) {
            settledMs = atMs;
            drawnMs = drawnMs < 0 ? atMs : drawnMs;
            opaqueMs = opaqueMs < 0 ? atMs : opaqueMs;
        }
        return settledMs >= 0;
    }
};

// Writes the page into `folder`; its file: address, empty on failure.
inline QString writePage(const QTemporaryDir& folder) {
    const QString path = QDir(folder.path()).filePath(QStringLiteral("privacy.html"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(kPageHtml) < 0) {
        return {};
    }
    return QUrl::fromLocalFile(path).toString();
}

}  // namespace numbrix::bench
