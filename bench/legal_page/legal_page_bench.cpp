// SPDX-License-Identifier: MIT
// A legal page, from the press on its settings entry to its web page drawn,
// against a bare window that shows a web page the usual way (QtWebView
// started with the application; a tap opens the page in a WebView), both
// opening the same local page of one flat colour, measured in this run.
//
// x11/...: what users see. A private Xvfb with a D-Bus session bus; the real
// quantora (and the reference program) started as a user starts them and
// watched from outside: the pointer moved onto the entry and clicked with
// XTEST, the time to the first change of the window after which the middle of
// the page's body shows the page's colour. The entry's place comes from the
// application itself (bench_legal_page --layout).
// offscreen/...: the application in a child process of this benchmark, tapped
// in-process, each presented frame looked at.
//
// Per fresh process: the first opening (the web engine starts), then four
// more ("again", the page closed in between). The first opening is taken
// with the pointer pressing at once, or resting 300 ms on the entry first,
// in alternate rounds. The middle of the page's body is "drawn" once it is
// nearer the page's colour than the colour it had before the press (the
// page fading in as it slides is half-way), "opaque" at 88 % of its fade,
// "settled" at exactly its colour, which the toolkit's page transition
// (200 ms) bounds from below.
// NUMBRIX_BENCH_OTHER_QUANTORA=path adds another build of quantora on X11.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "legal_page_look.h"
#include "legal_page_probe.h"
#include "private_desktop.h"
#include "x11_window_watch.h"

namespace {

using numbrix::bench::PageTimes;

constexpr int kRounds = 8;
constexpr int kOpenings = 5;
constexpr int kRestMs = 300;
constexpr int kTimeoutMs = 30000;

std::unique_ptr<numbrix::test::PrivateDesktop> desktop;
QString pageUrl;
QString selfPath;
QString cacheDir;

double median(std::vector<double> values) {
    if (values.empty()) {
        return -1;
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// One fresh process: its openings' times, in order.
struct Round {
    bool ok = false;
    bool rested = false;
    std::vector<PageTimes> openings;
    QString failure;
};

struct Figures {
    PageTimes first;            // pressed at once
    double firstRestedMs = -1;  // drawn, after resting on the entry
    PageTimes again;
};

std::map<std::string, Figures> results;

QProcessEnvironment childEnvironment(QProcessEnvironment env, const QTemporaryDir& documents) {
    env.insert(QStringLiteral("NUMBRIX_PRIVACY_URL"), pageUrl);
    env.insert(QStringLiteral("NUMBRIX_DOCUMENTS_DIR"), documents.path());
    env.insert(QStringLiteral("XDG_CACHE_HOME"), cacheDir);
    if (geteuid() == 0) {
        // An earlier build of quantora may not know that Chromium refuses
        // its sandbox as root (benchmark machines only).
        env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    }
    return env;
}

void end(QProcess& process) {
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
    }
}

// The places the X11 runs press, from the application's own layout.
struct Places {
    QPoint settingsTab;
    QPoint entry;
    QPoint back;
    bool ok = false;
};

Places askLayout() {
    QProcess probe;
    probe.start(selfPath, {QStringLiteral("--layout")});
    Places places;
    if (!probe.waitForFinished(60000) || probe.exitCode() != 0) {
        std::fprintf(stderr, "layout: %s\n", probe.readAllStandardError().constData());
        return places;
    }
    std::map<QByteArray, QPoint> found;
    for (const QByteArray& line : probe.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.trimmed().split(' ');
        if (parts.size() == 3) {
            found[parts[0]] = QPoint(parts[1].toInt(), parts[2].toInt());
        }
    }
    places.settingsTab = found["settings_tab"];
    places.entry = found["privacy_entry"];
    places.back = found["back_button"];
    places.ok = found.size() == 3;
    return places;
}

// Presses at `at`, the pointer having rested there `restMs`; the times from
// the press to the page drawn, opaque and settled.
PageTimes timeOpening(numbrix::test::X11WindowWatch& watch, QPoint at, int restMs) {
    watch.movePointer(at.x(), at.y());
    if (restMs > 0) {
        watch.waitUntilQuiet(restMs, restMs + 2000);
    }
    watch.forgetChanges();
    const long before = watch.pixel(numbrix::bench::kProbeX, numbrix::bench::kProbeY);
    PageTimes times;
    QElapsedTimer clock;
    clock.start();
    watch.click();
    watch.waitForPixel(
        clock, numbrix::bench::kProbeX, numbrix::bench::kProbeY,
        [&](long rgb) {
            return times.see(rgb, before, static_cast<double>(clock.nsecsElapsed()) / 1e6);
        },
        kTimeoutMs);
    return times;
}

Round roundOnX11(const QString& program, bool isQuantora, bool rested, const Places& places) {
    Round round;
    round.rested = rested;
    numbrix::test::X11WindowWatch watch(desktop->display());
    if (!watch.isConnected()) {
        round.failure = QStringLiteral("cannot watch the X display");
        return round;
    }
    QTemporaryDir documents;
    QProcess process;
    process.setProcessEnvironment(childEnvironment(desktop->environment(), documents));
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    if (isQuantora) {
        process.start(program, {});
    } else {
        process.start(program, {pageUrl});
    }
    if (watch.waitForFirstContent(clock, kTimeoutMs).contentNs < 0) {
        round.failure = QStringLiteral("no window content within 30 s: ") + program;
        end(process);
        return round;
    }
    watch.waitUntilQuiet(500, 5000);
    if (isQuantora) {
        watch.movePointer(places.settingsTab.x(), places.settingsTab.y());
        watch.click();
        watch.waitUntilQuiet(500, 5000);
    }
    for (int i = 0; i < kOpenings; ++i) {
        const QPoint bar(numbrix::bench::kFloorBarX, numbrix::bench::kFloorBarY);
        const QPoint at = isQuantora ? places.entry : bar;
        round.openings.push_back(timeOpening(watch, at, i == 0 && rested ? kRestMs : 0));
        if (round.openings.back().settledMs < 0) {
            round.failure = QStringLiteral("the page was not drawn within 30 s: ") + program;
            end(process);
            return round;
        }
        watch.waitUntilQuiet(300, 5000);
        const QPoint close = isQuantora ? places.back : bar;
        watch.movePointer(close.x(), close.y());
        watch.click();
        watch.waitUntilQuiet(400, 5000);
    }
    round.ok = true;
    end(process);
    return round;
}

Round roundOffscreen(const QString& program, bool isQuantora, bool rested) {
    Round round;
    round.rested = rested;
    QTemporaryDir documents;
    QProcessEnvironment env = childEnvironment(QProcessEnvironment::systemEnvironment(), documents);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess process;
    process.setProcessEnvironment(env);
    const QString openings = QString::number(kOpenings);
    if (isQuantora) {
        process.start(program, {QStringLiteral("--measure"), pageUrl, openings,
                                QString::number(rested ? kRestMs : 0)});
    } else {
        process.start(program, {pageUrl, QStringLiteral("--measure"), openings});
    }
    if (!process.waitForFinished(120000) || process.exitCode() != 0) {
        round.failure = QStringLiteral("offscreen run failed: ") +
                        QString::fromLocal8Bit(process.readAllStandardError().right(2000));
        end(process);
        return round;
    }
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.trimmed().split(' ');
        if (parts.size() != 3) {
            continue;
        }
        if (parts[1] == "drawn") {
            round.openings.emplace_back();
        }
        if (round.openings.empty()) {
            continue;
        }
        PageTimes& times = round.openings.back();
        (parts[1] == "drawn"    ? times.drawnMs
         : parts[1] == "opaque" ? times.opaqueMs
                                : times.settledMs) = parts[2].toDouble();
    }
    round.ok = static_cast<int>(round.openings.size()) == kOpenings &&
               std::none_of(round.openings.begin(), round.openings.end(),
                            [](const PageTimes& t) { return t.settledMs < 0; });
    if (!round.ok) {
        round.failure = QStringLiteral("the page was not drawn: ") + program;
    }
    return round;
}

PageTimes medians(const std::vector<PageTimes>& times) {
    std::vector<double> drawn;
    std::vector<double> opaque;
    std::vector<double> settled;
    for (const PageTimes& t : times) {
        drawn.push_back(t.drawnMs);
        opaque.push_back(t.opaqueMs);
        settled.push_back(t.settledMs);
    }
    return {median(drawn), median(opaque), median(settled)};
}

Figures figuresOf(const std::vector<Round>& rounds) {
    std::vector<PageTimes> first;
    std::vector<double> firstRested;
    std::vector<PageTimes> again;
    for (const Round& r : rounds) {
        if (r.rested) {
            firstRested.push_back(r.openings.front().drawnMs);
        } else {
            first.push_back(r.openings.front());
        }
        again.insert(again.end(), r.openings.begin() + 1, r.openings.end());
    }
    return {medians(first), median(firstRested), medians(again)};
}

struct Program {
    std::string name;
    QString path;
    bool isQuantora;
};

void measure(benchmark::State& state, const std::string& platform, const Program& program,
             const Places& places) {
    const bool onX11 = platform == "x11";
    if (onX11 && (!desktop || !places.ok)) {
        state.SkipWithError(desktop ? "the application's layout could not be read"
                                    : "no private X desktop (Xvfb, dbus-daemon) on this machine");
        return;
    }
    std::vector<Round> rounds;
    // A warm-up round: file caches, and quantora's kept icons.
    onX11 ? roundOnX11(program.path, program.isQuantora, false, places)
          : roundOffscreen(program.path, program.isQuantora, false);
    for (auto _ : state) {
        const bool rested = rounds.size() % 2 == 1;
        Round round = onX11 ? roundOnX11(program.path, program.isQuantora, rested, places)
                            : roundOffscreen(program.path, program.isQuantora, rested);
        if (!round.ok) {
            state.SkipWithError(round.failure.toStdString().c_str());
            return;
        }
        state.SetIterationTime(round.openings.front().drawnMs / 1000.0);
        rounds.push_back(std::move(round));
    }
    const Figures f = figuresOf(rounds);
    results[platform + "/" + program.name] = f;
    state.counters["first_ms"] = f.first.drawnMs;
    state.counters["first_rested_ms"] = f.firstRestedMs;
    state.counters["again_ms"] = f.again.drawnMs;
    state.counters["first_opaque_ms"] = f.first.opaqueMs;
    state.counters["again_opaque_ms"] = f.again.opaqueMs;
    state.counters["first_settled_ms"] = f.first.settledMs;
    state.counters["again_settled_ms"] = f.again.settledMs;
}

void printTable() {
    std::printf("\n%-24s %25s %12s %25s %9s %9s\n", "median of the runs",
                "first: drawn opaque settled", "first rested", "again: drawn opaque settled",
                "first x", "again x");
    for (const auto& [name, f] : results) {
        const std::string platform = name.substr(0, name.find('/'));
        const auto floor = results.find(platform + "/floor_web_view");
        const double firstRatio =
            floor != results.end() ? f.first.drawnMs / floor->second.first.drawnMs : 0;
        const double againRatio =
            floor != results.end() ? f.again.drawnMs / floor->second.again.drawnMs : 0;
        std::printf("%-24s %7.1f %7.1f %7.1f ms %9.1f ms %7.1f %7.1f %7.1f ms %9.2f %9.2f\n",
                    name.c_str(), f.first.drawnMs, f.first.opaqueMs, f.first.settledMs,
                    f.firstRestedMs, f.again.drawnMs, f.again.opaqueMs, f.again.settledMs,
                    firstRatio, againRatio);
    }
    std::printf(
        "first: the first opening, pressed at once; first rested: the pointer on the entry\n"
        "300 ms first (drawn); again: later openings. x: ratio of drawn to the reference's\n"
        "(goals: quantora's first drawn under 300 ms, again at most 1.5 x the reference's).\n"
        "drawn: half-way through the page's fade-in; opaque: 88 %%; settled: exactly its\n"
        "colour (the page transition takes 200 ms).\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && (std::string(argv[1]) == "--layout" || std::string(argv[1]) == "--measure")) {
        return numbrix::bench::runLegalPageProbe(argc, argv);
    }
    benchmark::Initialize(&argc, argv);
    QCoreApplication app(argc, argv);
    selfPath = QCoreApplication::applicationFilePath();
    QTemporaryDir pages;
    QTemporaryDir cache;
    pageUrl = numbrix::bench::writePage(pages);
    cacheDir = cache.path();
    if (pageUrl.isEmpty()) {
        std::fprintf(stderr, "cannot write the page\n");
        return 1;
    }
    desktop = std::make_unique<numbrix::test::PrivateDesktop>();
    if (!desktop->isRunning()) {
        std::printf("X11 figures skipped: %s\n", qPrintable(desktop->problem()));
        desktop.reset();
    }
    const Places places = desktop ? askLayout() : Places{};
    std::vector<Program> x11Programs = {
        {"floor_web_view", QStringLiteral(FLOOR_WEB_VIEW_PATH), false},
        {"quantora", QStringLiteral(QUANTORA_PATH), true},
    };
    const QString other = qEnvironmentVariable("NUMBRIX_BENCH_OTHER_QUANTORA");
    if (!other.isEmpty()) {
        x11Programs.push_back({"quantora_other", other, true});
    }
    const std::vector<Program> offscreenPrograms = {
        {"floor_web_view", QStringLiteral(FLOOR_WEB_VIEW_PATH), false},
        {"quantora", selfPath, true},
    };
    for (const std::string platform : {"x11", "offscreen"}) {
        for (const Program& program : platform == "x11" ? x11Programs : offscreenPrograms) {
            benchmark::RegisterBenchmark((platform + "/" + program.name).c_str(),
                                         [platform, program, places](benchmark::State& s) {
                                             measure(s, platform, program, places);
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
