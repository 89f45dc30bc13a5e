// SPDX-License-Identifier: MIT
// Start-up of quantora against two floors on the same software scene graph,
// all measured in this run: a bare Qt Quick window with one line of text in
// the program's font family, and the same window prepared for a web view the
// usual way. Each start is a fresh process, ended after measuring; the
// programs are started in turn, round after round, after one warm-up each.
//
// x11/...: what users see. A private Xvfb with a D-Bus session bus, the
// program started as a user starts it and watched from outside through X
// damage events: window mapped, first paint (first content that is not one
// flat colour), private memory (RssAnon) then and a second later, the CPU
// time of the program's live threads by the first paint, and key to screen (an
// XTEST key press to the window's next damage).
// offscreen/...: the offscreen platform and the program's own first-frame
// report; it hides everything the X server and OpenGL integration cost.
// NUMBRIX_BENCH_OTHER_QUANTORA=path adds another build of quantora.
// x11/peer_speedcrunch, x11/peer_galculator: the leading Qt Widgets
// calculator and a GTK one, installed by this benchmark when missing
// (scripts/install-bench-peers.sh), watched the same way; they have no
// first-frame report of their own, so they are measured on X11 only.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QString>

#include "private_desktop.h"
#include "startup_runs.h"
#include "support/peer_programs.h"

namespace {

using numbrix::bench::StartSample;

constexpr int kKeysPerStart = 20;
// Sixteen rounds: with eight, the bare window's median moved by up to a fifth between
// runs on a two-core machine, and the ratios with it.
constexpr int kRounds = 16;

std::unique_ptr<numbrix::test::PrivateDesktop> desktop;

double median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

struct Figures {
    double mappedMs = 0;
    double firstFrameMs = 0;
    double rssAnonMiB = 0;
    double settledRssAnonMiB = 0;
    double cpuMs = 0;
    double keyMs = 0;
    double firstKeyMs = 0;
};

// Medians by "platform/program", for the ratios and the closing table.
std::map<std::string, Figures> results;

// Each round's ratio to the bare window started in the same round, then their
// median. The machine's speed drifts during a run (a shared two-core machine
// changes by a third within minutes); a round's starts are seconds apart, so
// its ratio leaves the drift out where the ratio of the two medians does not.
struct PairedRatios {
    double paint = 0;
    double memory = 0;
    double cpu = 0;
};
std::map<std::string, PairedRatios> paired;

PairedRatios pairedRatios(const std::vector<StartSample>& program,
                          const std::vector<StartSample>& bare) {
    std::vector<double> paint;
    std::vector<double> memory;
    std::vector<double> cpu;
    for (size_t round = 0; round < std::min(program.size(), bare.size()); ++round) {
        const StartSample& p = program[round];
        const StartSample& b = bare[round];
        if (p.ok && b.ok && b.firstFrameMs > 0 && b.rssAnonMiB > 0 && b.cpuMs > 0) {
            paint.push_back(p.firstFrameMs / b.firstFrameMs);
            memory.push_back(p.rssAnonMiB / b.rssAnonMiB);
            cpu.push_back(p.cpuMs / b.cpuMs);
        }
    }
    return {median(paint), median(memory), median(cpu)};
}

Figures medians(const std::vector<StartSample>& samples) {
    auto of = [&](auto field) {
        std::vector<double> values;
        for (const StartSample& s : samples) {
            values.push_back(field(s));
        }
        return median(values);
    };
    Figures f;
    f.mappedMs = of([](const StartSample& s) { return s.mappedMs; });
    f.firstFrameMs = of([](const StartSample& s) { return s.firstFrameMs; });
    f.rssAnonMiB = of([](const StartSample& s) { return s.rssAnonMiB; });
    f.settledRssAnonMiB = of([](const StartSample& s) { return s.settledRssAnonMiB; });
    f.cpuMs = of([](const StartSample& s) { return s.cpuMs; });
    std::vector<double> keys;
    std::vector<double> firstKeys;
    for (const StartSample& s : samples) {
        keys.insert(keys.end(), s.keyToScreenMs.begin(), s.keyToScreenMs.end());
        if (!s.keyToScreenMs.empty()) {
            firstKeys.push_back(s.keyToScreenMs.front());
        }
    }
    f.keyMs = median(keys);
    f.firstKeyMs = median(firstKeys);
    return f;
}

using Programs = std::vector<std::pair<std::string, QString>>;

// The starts of every program on one platform, taken in rounds that start
// each program once in turn: whatever drifts on the machine during the run
// weighs on all of them alike, so their ratios hold.
std::map<std::string, std::vector<StartSample>> takeRounds(const std::string& platform,
                                                           const Programs& programs) {
    const bool onX11 = platform == "x11";
    auto startOnce = [&](const QString& program) {
        return onX11 ? numbrix::bench::startOnX11(*desktop, program, kKeysPerStart)
                     : numbrix::bench::startOffscreen(program);
    };
    for (const auto& [name, program] : programs) {
        // Warm-up: file and font caches, and quantora's kept icons (in the
        // user's cache folder, which persists as it does between a user's
        // starts; settings start afresh each time).
        startOnce(program);
    }
    std::map<std::string, std::vector<StartSample>> samples;
    for (int round = 0; round < kRounds; ++round) {
        for (const auto& [name, program] : programs) {
            samples[name].push_back(startOnce(program));
        }
    }
    return samples;
}

void measure(benchmark::State& state, const std::string& platform, const std::string& name,
             const Programs& programs) {
    const bool onX11 = platform == "x11";
    if (onX11 && !desktop) {
        state.SkipWithError("no private X desktop (Xvfb, dbus-daemon) on this machine");
        return;
    }
    // The first program measured on a platform takes the rounds for all.
    static std::map<std::string, std::map<std::string, std::vector<StartSample>>> rounds;
    if (rounds.find(platform) == rounds.end()) {
        rounds[platform] = takeRounds(platform, programs);
    }
    const std::vector<StartSample>& taken = rounds[platform][name];
    std::vector<StartSample> samples;
    for (auto _ : state) {
        const StartSample& sample = taken.at(samples.size());
        if (!sample.ok) {
            state.SkipWithError(sample.failure.toStdString().c_str());
            return;
        }
        state.SetIterationTime(sample.firstFrameMs / 1000.0);
        samples.push_back(sample);
    }
    const Figures f = medians(samples);
    results[platform + "/" + name] = f;
    state.counters["first_paint_ms"] = f.firstFrameMs;
    state.counters["rss_anon_MiB"] = f.rssAnonMiB;
    state.counters["rss_settled_MiB"] = f.settledRssAnonMiB;
    state.counters["cpu_ms"] = f.cpuMs;
    if (onX11) {
        state.counters["mapped_ms"] = f.mappedMs;
        state.counters["key_ms"] = f.keyMs;
        state.counters["first_key_ms"] = f.firstKeyMs;
    }
    const auto floor = results.find(platform + "/floor_bare");
    if (name != "floor_bare" && floor != results.end()) {
        state.counters["paint_x_bare"] = f.firstFrameMs / floor->second.firstFrameMs;
        state.counters["mem_x_bare"] = f.rssAnonMiB / floor->second.rssAnonMiB;
        const PairedRatios ratios = pairedRatios(taken, rounds[platform]["floor_bare"]);
        paired[platform + "/" + name] = ratios;
        state.counters["paint_x_bare_paired"] = ratios.paint;
        state.counters["mem_x_bare_paired"] = ratios.memory;
        state.counters["cpu_x_bare_paired"] = ratios.cpu;
    }
}

void printTable() {
    std::printf("\n%-26s %9s %11s %10s %10s %8s %9s %8s %8s %8s %8s %9s %8s\n",
                "median of the runs", "mapped", "first paint", "RssAnon", "settled", "key",
                "first key", "paint x", "mem x", "paired", "paired", "CPU", "paired");
    for (const auto& [name, f] : results) {
        const std::string platform = name.substr(0, name.find('/'));
        const Figures& bare = results[platform + "/floor_bare"];
        const PairedRatios ratios = paired.count(name) != 0 ? paired[name] : PairedRatios{1, 1, 1};
        std::printf(
            "%-26s %7.1fms %9.1fms %7.2fMiB %7.2fMiB %6.2fms %7.2fms %8.2f %8.2f %8.2f %8.2f "
            "%7.1fms %8.2f\n",
            name.c_str(), f.mappedMs, f.firstFrameMs, f.rssAnonMiB, f.settledRssAnonMiB, f.keyMs,
            f.firstKeyMs, f.firstFrameMs / bare.firstFrameMs, f.rssAnonMiB / bare.rssAnonMiB,
            ratios.paint, ratios.memory, f.cpuMs, ratios.cpu);
    }
    std::printf("x11 is what users see; offscreen leaves out the display server.\n");
    std::printf("paint x, mem x: ratio of the medians; paired: median of each round's ratio.\n");
    std::printf(
        "CPU: the CPU time of the threads alive at the first paint, by then (threads\n"
        "that ended before it are left out); time spent waiting for a CPU while the\n"
        "machine is busy does not count in it.\n");
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    desktop = std::make_unique<numbrix::test::PrivateDesktop>();
    if (!desktop->isRunning()) {
        std::printf("X11 figures skipped: %s\n", qPrintable(desktop->problem()));
        desktop.reset();
    }
    Programs programs = {
        {"floor_bare", QStringLiteral(FLOOR_PATH)},
        {"floor_web_view", QStringLiteral(FLOOR_WEB_VIEW_PATH)},
        {"quantora", QStringLiteral(QUANTORA_PATH)},
    };
    // Another build of quantora (an earlier commit, say) measured in the same
    // run, for before-and-after figures.
    const QString other = qEnvironmentVariable("NUMBRIX_BENCH_OTHER_QUANTORA");
    if (!other.isEmpty()) {
        programs.insert(programs.begin() + 2, {"quantora_other", other});
    }
    // Peers are measured from outside only, so on X11 only.
    Programs x11Programs = programs;
    numbrix::bench::installMissingPeers(QStringLiteral(INSTALL_PEERS_SCRIPT));
    for (const auto& [name, path] : numbrix::bench::installedPeers()) {
        x11Programs.push_back({name, path});
    }
    // Floors first on each platform, so quantora's ratios have them.
    for (const std::string platform : {"x11", "offscreen"}) {
        const Programs& measured = platform == "x11" ? x11Programs : programs;
        for (const auto& [name, program] : measured) {
            benchmark::RegisterBenchmark((platform + "/" + name).c_str(),
                                         [platform, name = name, &measured](benchmark::State& s) {
                                             measure(s, platform, name, measured);
                                         })
                ->UseManualTime()
                ->Iterations(kRounds)
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    printTable();
    benchmark::Shutdown();
    desktop.reset();
    return 0;
}
