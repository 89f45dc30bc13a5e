// SPDX-License-Identifier: MIT
// The web view starts lazily: nothing of the web engine is loaded until a
// page with a WebView is created, and then the page is drawn in the window.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QUrl>

#include <unistd.h>

namespace {

TEST(WebView, EngineLoadsWithTheFirstPageAndDrawsIt) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString page = dir.filePath(QStringLiteral("page.html"));
    {
        QFile file(page);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<html><body style=\"margin:0;background:#3366cc\"></body></html>");
    }

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (geteuid() == 0) {
        // Chromium refuses to run its sandbox as root (test machines only).
        env.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"), QStringLiteral("--no-sandbox"));
    }
    QProcess probe;
    probe.setProcessEnvironment(env);
    probe.start(QStringLiteral(WEB_VIEW_PROBE_PATH), {QUrl::fromLocalFile(page).toString()});
    ASSERT_TRUE(probe.waitForFinished(90000));
    const QString out = QString::fromUtf8(probe.readAllStandardOutput());
    const QString err = QString::fromUtf8(probe.readAllStandardError());
    ASSERT_EQ(probe.exitCode(), 0) << out.toStdString() << err.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("engine not loaded at start"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("engine loaded with the page"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("page drawn, centre #3366cc"))) << out.toStdString();
}

}  // namespace
