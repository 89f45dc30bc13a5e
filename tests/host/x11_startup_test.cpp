// SPDX-License-Identifier: MIT
// quantora as users run it: on an X display with a D-Bus session bus (a
// private Xvfb), where the OpenGL integration and the platform services cost
// what the offscreen platform hides.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>

#include "private_desktop.h"
#include "quantora_process.h"

namespace numbrix::test {
namespace {

const QString kFirstFrame = QStringLiteral("first frame presented");

// Mesa's OpenGL: the DRI driver, LLVM, the GLX and EGL vendor libraries, and
// Qt's xcb OpenGL integration that loads them. (Qt's own libQt6OpenGL and the
// small GL dispatch libraries are linked by Qt Quick itself and mapped by
// every Qt Quick program.)
const char* const kOpenGLDriverParts[] = {
    "_dri.so",  "libLLVM", "libGLX_mesa", "libEGL_mesa",
    "libglapi", "libgbm",  "libdrm",      "xcbglintegrations",
};

class QuantoraOnX11 : public ::testing::Test {
protected:
    static void SetUpTestSuite() { desktop = std::make_unique<PrivateDesktop>(); }
    static void TearDownTestSuite() { desktop.reset(); }
    void SetUp() override {
        if (!desktop->isRunning()) {
            GTEST_SKIP() << desktop->problem().toStdString();
        }
    }

    static std::unique_ptr<PrivateDesktop> desktop;
};

std::unique_ptr<PrivateDesktop> QuantoraOnX11::desktop;

TEST_F(QuantoraOnX11, FirstFrameNeedsNoOpenGLNorNetworkBackendAndConnectivityComesAfter) {
    QTemporaryDir documents;
    ASSERT_TRUE(documents.isValid());
    QuantoraProcess run(QStringLiteral(QUANTORA_PATH), documents.path(), desktop->environment());
    run.start({});
    ASSERT_TRUE(run.waitForLine(kFirstFrame)) << run.stderrText().toStdString();

    const QByteArray maps = run.memoryMaps();
    ASSERT_TRUE(maps.contains("libQt6XcbQpa")) << "not on X11 after all";
    for (const char* part : kOpenGLDriverParts) {
        EXPECT_FALSE(maps.contains(part)) << part << " is mapped at the first frame";
    }
    EXPECT_FALSE(maps.contains("/networkinformation/")) << "a Qt network backend is loaded";

    // The connectivity answer (none here: no NetworkManager) is asked for
    // after the first frame and is only logged.
    ASSERT_TRUE(run.waitForLine(QStringLiteral("connectivity query failed")))
        << run.stderrText().toStdString();
    const QString trace = run.stderrText();
    EXPECT_LT(trace.indexOf(kFirstFrame), trace.indexOf(QStringLiteral("connectivity query")))
        << trace.toStdString();
    // Asked through NetworkManager's service alone: no Qt backend plugin,
    // let alone all of them.
    EXPECT_FALSE(run.memoryMaps().contains("/networkinformation/"));
    EXPECT_EQ(run.closeAndWait(), 0) << run.stderrText().toStdString();
}

}  // namespace
}  // namespace numbrix::test
