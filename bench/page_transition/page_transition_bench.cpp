// SPDX-License-Identifier: MIT
// Page transitions: each page of page_transition_pages.h opened and closed
// by taps on its entry and its back control, in a child process of this
// benchmark (offscreen, the application as quantora starts it), at 980 and
// 560 wide. The reference is a calculation ("12×3=" typed on the standard
// calculator, each key drawn) measured in the same process: "cpu x calc"
// is a page's open plus close CPU time over the calculation's.
// A tap holds the button 80 ms. "first change": from the press to the first
// frame presented; "page frame": from the release (which opens or closes
// the page) to the first frame after it; the same for the back control.
//
// usage: bench_page_transition [ROUNDS]          (default 3)
//        bench_page_transition --shots WIDTH DIR (pictures of a transition)
#include <QCoreApplication>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "page_transition_pages.h"
#include "transition_probe.h"

namespace {

using Samples = std::map<std::string, std::vector<double>>;

bool measureOnce(const QString& self, int width, Samples& samples) {
    QProcess probe;
    probe.start(self, {QStringLiteral("--measure"), QString::number(width)});
    if (!probe.waitForFinished(300000) || probe.exitCode() != 0) {
        std::fprintf(stderr, "%d wide: %s\n", width,
                     probe.readAllStandardError().right(2000).constData());
        return false;
    }
    for (const QByteArray& line : probe.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.trimmed().split(' ');
        if (parts.size() == 2) {
            samples[parts[0].toStdString()].push_back(parts[1].toDouble());
        }
    }
    return true;
}

double median(std::vector<double> values) {
    if (values.empty()) {
        return -1;
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void printWidth(int width, const Samples& samples) {
    auto figure = [&](const std::string& name) {
        const auto found = samples.find(name);
        return found == samples.end() ? -1.0 : median(found->second);
    };
    const double calculation = figure("calculation_cpu_ms");
    std::printf("\n%d x 760: calculation (5 keys) %.1f ms CPU\n", width, calculation);
    std::printf("%-14s %10s %10s %12s %12s %12s %12s %7s %10s\n", "page", "CPU", "cpu x calc",
                "first change", "page frame", "close first", "close frame", "frames", "worst gap");
    for (const numbrix::bench::TransitionPage& page : numbrix::bench::kTransitionPages) {
        for (const char* when : {"_first", "_again"}) {
            const std::string name = std::string(page.name) + when;
            const double cpu = figure(name + "_cpu_ms");
            if (cpu < 0) {
                continue;
            }
            std::printf("%-14s %8.1fms %10.2f %10.1fms %10.1fms %10.1fms %10.1fms %7.0f %8.1fms\n",
                        name.c_str(), cpu, calculation > 0 ? cpu / calculation : 0.0,
                        figure(name + "_first_change_ms"), figure(name + "_after_release_ms"),
                        figure(name + "_close_first_change_ms"),
                        figure(name + "_close_after_release_ms"), figure(name + "_frames"),
                        figure(name + "_longest_gap_ms"));
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && argv[1][0] == '-' && argv[1][1] == '-') {
        return numbrix::bench::runTransitionProbe(argc, argv);
    }
    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    const int rounds = argc > 1 ? std::clamp(std::atoi(argv[1]), 1, 20) : 3;
    bool ok = true;
    for (const int width : {980, 560}) {
        Samples samples;
        for (int round = 0; round < rounds && ok; ++round) {
            ok = measureOnce(self, width, samples);
        }
        printWidth(width, samples);
    }
    std::printf(
        "\ncpu x calc: a page's open plus close CPU over the calculation's, same process\n"
        "(goal: at most 5); first change: press to the first frame presented (goal: 16 ms);\n"
        "page frame: release to the first frame after it.\n");
    return ok ? 0 : 1;
}
