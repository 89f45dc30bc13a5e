// SPDX-License-Identifier: MIT
// The web view starts lazily: nothing of the web engine is loaded until the
// web-view service is prepared for a page, and then the page is drawn.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QUrl>

#ifndef _WIN32
#include <unistd.h>
#endif

#ifdef NUMBRIX_HAVE_DESKTOP_SESSION
#include "private_desktop.h"
#endif

namespace {

struct ProbeRun {
    int exitCode = -1;
    QString out;
    QString err;
};

QProcessEnvironment offscreen() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

ProbeRun runProbe(const QStringList& arguments, QProcessEnvironment env = offscreen()) {
#ifndef _WIN32
    if (geteuid() == 0) {
        // Chromium refuses to run its sandbox as root (test machines only).
        env.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"), QStringLiteral("--no-sandbox"));
    }
#endif
    QProcess probe;
    probe.setProcessEnvironment(env);
    probe.start(QStringLiteral(WEB_VIEW_PROBE_PATH), arguments);
    ProbeRun run;
    if (probe.waitForFinished(90000)) {
        run.exitCode = probe.exitStatus() == QProcess::NormalExit ? probe.exitCode() : -1;
    } else {
        probe.kill();
        probe.waitForFinished();
    }
    run.out = QString::fromUtf8(probe.readAllStandardOutput());
    run.err = QString::fromUtf8(probe.readAllStandardError());
    return run;
}

QString writeBluePage(const QTemporaryDir& dir) {
    const QString page = dir.filePath(QStringLiteral("page.html"));
    QFile file(page);
    if (file.open(QIODevice::WriteOnly)) {
        file.write("<html><body style=\"margin:0;background:#3366cc\"></body></html>");
    }
    return QUrl::fromLocalFile(page).toString();
}

void expectDrawnLazily(const ProbeRun& run) {
    const QString& out = run.out;
    ASSERT_EQ(run.exitCode, 0) << out.toStdString() << run.err.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("engine not loaded at start"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("OpenGL driver not loaded at start")))
        << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("engine loaded by prepare"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("page drawn, centre #3366cc"))) << out.toStdString();
}

#ifdef NUMBRIX_HAVE_WEB_VIEW
TEST(WebView, EngineLoadsWithTheFirstPageAndDrawsIt) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    expectDrawnLazily(runProbe({writeBluePage(dir)}));
}
#else
// Built with a Qt that has no WebView (MinGW on Windows): every page is
// reported as unavailable, and nothing waits for an engine.
TEST(WebView, WithoutQtWebViewPagesAreReportedAsUnavailable) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const ProbeRun run = runProbe({writeBluePage(dir)});
    EXPECT_EQ(run.exitCode, 1) << run.out.toStdString() << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("web view not available")))
        << run.out.toStdString();
}
#endif

#ifdef NUMBRIX_HAVE_DESKTOP_SESSION
// On X11 the shared OpenGL context the web engine needs is made when the page
// is prepared, on the GUI thread; nothing of OpenGL is loaded before.
TEST(WebView, OnX11TheSharedContextIsMadeWithTheFirstPage) {
    const numbrix::test::PrivateDesktop desktop;
    if (!desktop.isRunning()) {
        GTEST_SKIP() << desktop.problem().toStdString();
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    expectDrawnLazily(runProbe({writeBluePage(dir)}, desktop.environment()));
}
#endif

TEST(WebView, MissingModuleIsReportedAsUnavailable) {
    const ProbeRun run =
        runProbe({QStringLiteral("about:blank"), QStringLiteral("--hide-modules")});
    EXPECT_EQ(run.exitCode, 1) << run.out.toStdString() << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("web view not available")))
        << run.out.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("web pages cannot be shown")))
        << run.err.toStdString();
}

}  // namespace
