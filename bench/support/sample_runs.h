// SPDX-License-Identifier: MIT
#pragma once
// The screen benchmarks' frame: each sample runs in two fresh processes of
// the benchmark itself, one with --probe (times) and one with --memory
// (private memory), each printing "name value" lines; the parent prints the
// medians, then the benchmark's own ratios.
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QList>
#include <QProcess>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/core/host_services.h"
#include "app/main/app_entry.h"
#include "support/frame_probe.h"

namespace numbrix::bench {

// Medians by figure name.
using Medians = std::map<std::string, double>;

// The child side: the application started as the host starts it, offscreen
// at 980 x 760, with `Probe` (a WindowControl that runs the measurements once
// the window is revealed) as its window service and a throw-away Documents
// folder. A Probe with addServices(HostServices&) adds services of its own
// (a web view, a URL launcher).
template <class Probe>
int runProbe(int argc, char** argv, bool memoryOnly) {
    QTemporaryDir documents;  // never the user's real settings
    qputenv("NUMBRIX_DOCUMENTS_DIR", documents.path().toUtf8());
    QGuiApplication app(argc, argv);
    QQmlEngine engine;
    QQuickWindow window;
    window.resize(980, 760);
    Probe control(window, engine, memoryOnly);
    HostServices services;
    services.window = &control;
    if constexpr (requires { control.addServices(services); }) {
        control.addServices(services);
    }
    if (numbrixAppEntry(&services, &engine, &window, 0, nullptr) != 0) {
        return 1;
    }
    return QGuiApplication::exec();
}

// The parent side: runs the samples, prints every figure's median under
// `title`, then hands the medians to `ratios`. 1 when a sample failed.
inline int runSamples(int samples, const char* self, const char* title, int timeoutMs,
                      const std::function<void(Medians&)>& ratios) {
    std::map<std::string, std::vector<double>> figures;
    std::vector<std::string> order;
    for (int run = 0; run < 2 * samples; ++run) {
        QProcess process;
        process.start(QString::fromLocal8Bit(self),
                      {run % 2 == 0 ? QStringLiteral("--probe") : QStringLiteral("--memory")});
        if (!process.waitForFinished(timeoutMs) || process.exitCode() != 0) {
            std::fprintf(stderr, "sample %d failed: %s\n", run / 2,
                         process.readAllStandardError().constData());
            return 1;
        }
        for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> parts = line.trimmed().split(' ');
            if (parts.size() == 2) {
                const std::string name = parts[0].toStdString();
                if (!figures.count(name)) {
                    order.push_back(name);
                }
                figures[name].push_back(parts[1].toDouble());
            }
        }
    }
    Medians m;
    std::printf("%s, software scene graph, 980 x 760, medians of %d runs\n\n", title, samples);
    for (const std::string& name : order) {
        m[name] = median(figures[name]);
        std::printf("%-32s %10.3f\n", name.c_str(), m[name]);
    }
    std::printf("\nratios\n");
    ratios(m);
    return 0;
}

// main() of a screen benchmark: `bench [SAMPLES]` runs the samples; the
// children it starts run the probe.
template <class Probe>
int screenBenchMain(int argc, char** argv, int defaultSamples, const char* title, int timeoutMs,
                    const std::function<void(Medians&)>& ratios) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1 && (std::string(argv[1]) == "--probe" || std::string(argv[1]) == "--memory")) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        return runProbe<Probe>(argc, argv, std::string(argv[1]) == "--memory");
    }
    const int samples = argc > 1 ? std::clamp(std::atoi(argv[1]), 1, 50) : defaultSamples;
    QCoreApplication app(argc, argv);
    return runSamples(samples, argv[0], title, timeoutMs, ratios);
}

}  // namespace numbrix::bench
