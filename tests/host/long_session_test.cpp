// SPDX-License-Identifier: MIT
// A day in the calculator: two thousand calculations typed into the real
// program on an X display. The history stays whole, and private memory grows
// by no more than a small amount per history line.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <X11/keysym.h>

#include <cstdio>
#include <vector>

#include "private_desktop.h"
#include "quantora_process.h"
#include "x11_window_watch.h"

namespace numbrix::test {
namespace {

// Types calculations into the running program and compares its private memory before and after.
// rssAnonKiB() takes the RssAnon line from the process's status file under /proc, which counts in
// KiB, and returns -1 if the file or the line is missing. calculations() makes the key presses.
// The test sends them in batches and waits after each until the program reports the matching
// number of history lines, so memory is read only when all input has been handled.
double rssAnonKiB(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("RssAnon:")) {
            return line.mid(8).trimmed().split(' ').value(0).toDouble();
        }
    }
    return -1;
}

// "5-1=" typed `count` times.
std::vector<unsigned long> calculations(int count) {
    std::vector<unsigned long> keys;
    for (int i = 0; i < count; ++i) {
        keys.insert(keys.end(), {XK_5, XK_minus, XK_1, XK_Return});
    }
    return keys;
}

TEST(LongSession, TwoThousandCalculationsKeepPrivateMemoryWithinAKibibytePerLine) {
    const PrivateDesktop desktop;
    // Without a private X display the test is skipped, not failed.
    if (!desktop.isRunning()) {
        GTEST_SKIP() << desktop.problem().toStdString();
    }
    X11WindowWatch watch(desktop.display());
    ASSERT_TRUE(watch.isConnected());
    QTemporaryDir documents;
    ASSERT_TRUE(documents.isValid());
    QuantoraProcess run(QStringLiteral(QUANTORA_PATH), documents.path(), desktop.environment());
    QElapsedTimer clock;
    clock.start();
    run.start({});
    ASSERT_GE(watch.waitForFirstContent(clock, 30000).contentNs, 0)
        << run.stderrText().toStdString();
    // The keys are meant for the program's window, so it gets the focus before the first one is
    // typed.
    watch.focusWindow();

    // A first few calculations, so the memory every session needs is there.
    constexpr int kWarmUp = 20;
    watch.typeKeys(calculations(kWarmUp));
    // Each calculation adds two history lines, so the 20 of the warm-up make 40.
    ASSERT_TRUE(run.waitForLine(QStringLiteral("history lines: %1").arg(2 * kWarmUp)))
        << run.stderrText().right(2000).toStdString();
    // Lets the window settle, so that work still going on does not count in the first reading.
    watch.waitUntilQuiet(300, 10000);
    const double before = rssAnonKiB(run.processId());

    constexpr int kDay = 2000;
    // Waiting after every hundred keeps unhandled keys from piling up and lets a failure name its
    // batch. The last round expects 2 * (20 + 1900 + 100) = 4040 lines.
    for (int done = 0; done < kDay; done += 100) {
        watch.typeKeys(calculations(100));
        ASSERT_TRUE(run.waitForLine(
            QStringLiteral("history lines: %1").arg(2 * (kWarmUp + done + 100)), 60000))
            << "calculation " << done << ": " << run.stderrText().right(2000).toStdString();
    }
    watch.waitUntilQuiet(300, 10000);
    const double after = rssAnonKiB(run.processId());

    const double lines = 2.0 * kDay;
    // Printed in passing runs too, so that slow growth below the limit can be seen.
    std::printf(
        "private memory %.0f KiB before, %.0f KiB after %d calculations (%.0f bytes per "
        "history line)\n",
        before, after, kDay, (after - before) * 1024 / lines);
    // One KiB for each line: 2000 calculations make 4000 lines and allow less than 4000 KiB of
    // growth. The warm-up is in neither figure.
    EXPECT_LT(after - before, lines * 1.0) << "private memory grew from " << before << " KiB to "
                                           << after << " KiB for " << lines << " history lines";
    EXPECT_EQ(run.closeAndWait(), 0);
}

}  // namespace
}  // namespace numbrix::test
