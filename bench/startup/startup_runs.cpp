// SPDX-License-Identifier: MIT
#include "startup_runs.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <X11/keysym.h>

#include "private_desktop.h"
#include "support/process_cpu.h"
#include "support/rss_anon.h"
#include "x11_window_watch.h"

namespace numbrix::bench {
namespace {

void end(QProcess& process) {
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
    }
}

// Settings go to a fresh folder each run, so every start is a first start:
// quantora's in its Documents folder, a peer's in its configuration and data
// folders.
void prepare(QProcess& process, QProcessEnvironment env, const QTemporaryDir& documents,
             const QString& program) {
    env.insert(QStringLiteral("NUMBRIX_DOCUMENTS_DIR"), documents.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), documents.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), documents.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("QT_LOGGING_RULES"),
               QStringLiteral("numbrix.host.window.debug=true"));
    process.setProcessEnvironment(env);
    process.setProgram(program);
    process.setStandardOutputFile(QProcess::nullDevice());
}

}  // namespace

StartSample startOffscreen(const QString& program) {
    QTemporaryDir documents;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess process;
    prepare(process, env, documents, program);

    StartSample sample;
    QElapsedTimer clock;
    clock.start();
    process.start();
    QByteArray err;
    QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired() && process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(5);
        err += process.readAllStandardError();
        if (err.contains("first frame presented")) {
            sample.firstFrameMs = clock.nsecsElapsed() / 1e6;
            sample.rssAnonMiB = rssAnonMiB(process.processId());
            sample.cpuMs = processCpuMs(process.processId());
            sample.ok = true;
            process.waitForFinished(1000);  // it keeps running: this only waits
            sample.settledRssAnonMiB = rssAnonMiB(process.processId());
            break;
        }
    }
    if (!sample.ok) {
        sample.failure = QStringLiteral("no first frame: ") + QString::fromLocal8Bit(err);
    }
    end(process);
    return sample;
}

StartSample startOnX11(const test::PrivateDesktop& desktop, const QString& program, int keys) {
    StartSample sample;
    test::X11WindowWatch watch(desktop.display());
    if (!watch.isConnected()) {
        sample.failure = QStringLiteral("cannot watch the X display");
        return sample;
    }
    QTemporaryDir documents;
    QProcess process;
    prepare(process, desktop.environment(), documents, program);
    process.setStandardErrorFile(QProcess::nullDevice());

    QElapsedTimer clock;
    clock.start();
    process.start();
    // Private memory and CPU time as each change of the window is reported:
    // the change that brings the first content gives the figures at first
    // paint, not after the window has been read back to check it.
    double rssAtDamage = 0;
    double cpuAtDamage = 0;
    const test::X11WindowWatch::FirstContent seen = watch.waitForFirstContent(clock, 30000, [&] {
        rssAtDamage = rssAnonMiB(process.processId());
        cpuAtDamage = processCpuMs(process.processId());
    });
    if (seen.contentNs < 0) {
        sample.failure = QStringLiteral("no window content within 30 s");
        end(process);
        return sample;
    }
    sample.ok = true;
    sample.mappedMs = seen.mappedNs / 1e6;
    sample.firstFrameMs = seen.contentNs / 1e6;
    sample.rssAnonMiB = rssAtDamage;
    sample.cpuMs = cpuAtDamage;
    QThread::msleep(1000);
    sample.settledRssAnonMiB = rssAnonMiB(process.processId());

    watch.focusWindow();
    watch.waitUntilQuiet(200, 3000);
    for (int i = 0; i < keys; ++i) {
        const qint64 ns = watch.keyToDamage(i % 2 == 0 ? XK_5 : XK_BackSpace, 2000);
        if (ns >= 0) {
            sample.keyToScreenMs.push_back(ns / 1e6);
        }
        watch.waitUntilQuiet(50, 2000);  // no key while the last one is drawn
    }
    end(process);
    return sample;
}

}  // namespace numbrix::bench
