// SPDX-License-Identifier: MIT
// Key to screen: from a key press to the window's next change, on the
// standard and the scientific calculator and on a converter (Length),
// against the peer calculators and a bare Qt Quick window measured in the
// same run, with the CPU time each key costs.
//
// x11/...: what users see. A private Xvfb with a D-Bus session bus; every
// program started as a user starts it and watched from outside: the key
// pressed and released with XTEST, timed to the window's next X damage
// (after which the X server holds the new picture). quantora is brought to
// the screen measured with the pointer (XTEST clicks at the places the
// application's own layout gives, bench_key_to_screen --layout), and a point
// of that screen is checked before any key. The peers are SpeedCrunch (Qt
// Widgets) and galculator (GTK), installed by this benchmark when missing
// (scripts/install-bench-peers.sh).
// offscreen/...: the application (or the bare window) in a child process of
// this benchmark, the key posted to its window as the platform delivers
// one, timed to the next frame the render loop presents. The peers cannot
// be watched there.
//
// floor_bare: the bare window with Qt's defaults; floor_bare_no_idle: the
// same with quantora's frame scheduling (QT_QPA_UPDATE_IDLE_TIME=0), the
// least a Qt Quick window can do for a key. *_qt: quantora's screens with
// Qt's default frame scheduling (QT_QPA_UPDATE_IDLE_TIME=5), for before and
// after.
// NUMBRIX_BENCH_OTHER_QUANTORA=path adds another build of quantora on X11.
//
// Each start types "5" and Backspace in turn, kKeys keys, the next once the
// window has been still for 50 ms; the programs are started in turn, round
// after round, after one warm-up start each, so whatever load the machine
// carries weighs on all alike. CPU per key: the CPU time of the program's
// threads over its keys (the waits between them included), divided by the
// keys.
//
// usage: bench_key_to_screen [ROUNDS]   (default 6)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <X11/keysym.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "key_probe.h"
#include "private_desktop.h"
#include "support/peer_programs.h"
#include "support/process_cpu.h"
#include "x11_window_watch.h"

namespace {

constexpr int kKeys = 40;
constexpr int kDefaultRounds = 6;
constexpr int kTimeoutMs = 30000;

std::unique_ptr<numbrix::test::PrivateDesktop> desktop;
QString selfPath;

enum class Screen { none, scientific, converter };

struct Program {
    std::string name;
    QString path;
    QStringList arguments;
    std::map<QString, QString> environment;
    Screen screen = Screen::none;
};

// One start: each key's time to the screen, and the CPU time per key.
struct Start {
    bool ok = false;
    std::vector<double> keyMs;
    double cpuPerKeyMs = 0;
    QString failure;
};

struct Mark {
    QPoint at;
    long rgb = -1;
};

// Where the X11 runs click and what they check, from the application.
struct Places {
    QPoint menuTab;
    QPoint switchKey;
    QPoint lengthTile;
    Mark scientific;
    Mark converter;
    bool ok = false;
};

Places askLayout() {
    QProcess probe;
    probe.start(selfPath, {QStringLiteral("--layout")});
    Places places;
    if (!probe.waitForFinished(120000) || probe.exitCode() != 0) {
        std::fprintf(stderr, "layout: %s\n", probe.readAllStandardError().constData());
        return places;
    }
    int found = 0;
    for (const QByteArray& line : probe.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.trimmed().split(' ');
        if (parts.size() < 3) {
            continue;
        }
        const QPoint at(parts[1].toInt(), parts[2].toInt());
        const long rgb = parts.size() > 3 ? parts[3].toLong() : -1;
        ++found;
        if (parts[0] == "menu_tab") {
            places.menuTab = at;
        } else if (parts[0] == "switch_key") {
            places.switchKey = at;
        } else if (parts[0] == "length_tile") {
            places.lengthTile = at;
        } else if (parts[0] == "scientific_mark") {
            places.scientific = {at, rgb};
        } else if (parts[0] == "converter_mark") {
            places.converter = {at, rgb};
        } else {
            --found;
        }
    }
    places.ok = found == 5;
    return places;
}

void end(QProcess& process) {
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
    }
}

void clickAt(numbrix::test::X11WindowWatch& watch, QPoint at) {
    watch.movePointer(at.x(), at.y());
    watch.click();
    watch.waitUntilQuiet(500, 5000);
}

// Brings quantora to the screen measured; false when the check point does
// not show that screen's colour.
bool showScreen(numbrix::test::X11WindowWatch& watch, Screen screen, const Places& places) {
    if (screen == Screen::none) {
        return true;
    }
    if (screen == Screen::scientific) {
        clickAt(watch, places.switchKey);
    } else {
        clickAt(watch, places.menuTab);
        clickAt(watch, places.lengthTile);
    }
    const Mark& mark = screen == Screen::scientific ? places.scientific : places.converter;
    return watch.pixel(mark.at.x(), mark.at.y()) == mark.rgb;
}

Start startOnX11(const Program& program, const Places& places) {
    Start start;
    numbrix::test::X11WindowWatch watch(desktop->display());
    if (!watch.isConnected()) {
        start.failure = QStringLiteral("cannot watch the X display");
        return start;
    }
    QTemporaryDir documents;
    QProcessEnvironment env = desktop->environment();
    env.insert(QStringLiteral("NUMBRIX_DOCUMENTS_DIR"), documents.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), documents.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), documents.filePath(QStringLiteral("data")));
    for (const auto& [name, value] : program.environment) {
        env.insert(name, value);
    }
    QProcess process;
    process.setProcessEnvironment(env);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(program.path, program.arguments);
    if (watch.waitForFirstContent(clock, kTimeoutMs).contentNs < 0) {
        start.failure = QStringLiteral("no window content within 30 s: ") + program.path;
        end(process);
        return start;
    }
    watch.waitUntilQuiet(300, 5000);
    watch.focusWindow();
    watch.waitUntilQuiet(200, 3000);
    if (!showScreen(watch, program.screen, places)) {
        start.failure = QString::fromStdString(program.name) +
                        QStringLiteral(": the screen to measure did not show");
        end(process);
        return start;
    }
    const double cpuBefore = numbrix::bench::processCpuMs(process.processId());
    for (int i = 0; i < kKeys; ++i) {
        const qint64 ns = watch.keyToDamage(i % 2 == 0 ? XK_5 : XK_BackSpace, 2000);
        if (ns < 0) {
            start.failure = QString::fromStdString(program.name) +
                            QStringLiteral(": a key changed nothing on screen");
            end(process);
            return start;
        }
        start.keyMs.push_back(static_cast<double>(ns) / 1e6);
        watch.waitUntilQuiet(50, 2000);  // no key while the last one is drawn
    }
    start.cpuPerKeyMs = (numbrix::bench::processCpuMs(process.processId()) - cpuBefore) / kKeys;
    start.ok = true;
    end(process);
    return start;
}

Start startOffscreen(const Program& program) {
    Start start;
    QProcess process;
    process.start(program.path, program.arguments);
    if (!process.waitForFinished(120000) || process.exitCode() != 0) {
        start.failure = QString::fromStdString(program.name) + QStringLiteral(": ") +
                        QString::fromLocal8Bit(process.readAllStandardError().right(2000));
        end(process);
        return start;
    }
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.trimmed().split(' ');
        if (parts.size() != 2) {
            continue;
        }
        if (parts[0] == "key") {
            start.keyMs.push_back(parts[1].toDouble());
        } else if (parts[0] == "cpu_per_key") {
            start.cpuPerKeyMs = parts[1].toDouble();
        }
    }
    start.ok =
        static_cast<int>(start.keyMs.size()) == kKeys &&
        std::none_of(start.keyMs.begin(), start.keyMs.end(), [](double ms) { return ms < 0; });
    if (!start.ok) {
        start.failure =
            QString::fromStdString(program.name) + QStringLiteral(": a key brought no frame");
    }
    return start;
}

double quantile(std::vector<double> values, double q) {
    if (values.empty()) {
        return -1;
    }
    std::sort(values.begin(), values.end());
    const auto at = static_cast<size_t>(std::ceil(q * static_cast<double>(values.size()))) - 1;
    return values[std::min(at, values.size() - 1)];
}

struct Figures {
    double medianMs = -1;
    double p95Ms = -1;
    double firstKeyMs = -1;
    double cpuPerKeyMs = -1;
    size_t keys = 0;
};

Figures figuresOf(const std::vector<Start>& starts) {
    std::vector<double> all;
    std::vector<double> first;
    std::vector<double> cpu;
    for (const Start& s : starts) {
        all.insert(all.end(), s.keyMs.begin(), s.keyMs.end());
        first.push_back(s.keyMs.front());
        cpu.push_back(s.cpuPerKeyMs);
    }
    return {quantile(all, 0.5), quantile(all, 0.95), quantile(first, 0.5), quantile(cpu, 0.5),
            all.size()};
}

using Results = std::map<std::string, Figures>;

// The programs of one platform in rounds (one warm-up start each first).
// False, with the reason printed, when a start failed.
bool takeRounds(const std::string& platform, const std::vector<Program>& programs, int rounds,
                const Places& places, Results& results) {
    const bool onX11 = platform == "x11";
    auto startOnce = [&](const Program& program) {
        return onX11 ? startOnX11(program, places) : startOffscreen(program);
    };
    std::map<std::string, std::vector<Start>> starts;
    for (int round = -1; round < rounds; ++round) {
        for (const Program& program : programs) {
            Start start = startOnce(program);
            if (!start.ok) {
                std::fprintf(stderr, "%s/%s: %s\n", platform.c_str(), program.name.c_str(),
                             qPrintable(start.failure));
                return false;
            }
            if (round >= 0) {
                starts[program.name].push_back(std::move(start));
            }
        }
        std::fprintf(stderr, "%s: round %d of %d done\n", platform.c_str(), round + 1, rounds);
    }
    for (const Program& program : programs) {
        results[platform + "/" + program.name] = figuresOf(starts[program.name]);
    }
    return true;
}

void printTable(const Results& results) {
    std::printf("\n%-34s %8s %8s %9s %9s %8s %8s %8s\n", "key to screen (all keys)", "median",
                "p95", "first key", "CPU/key", "med x", "p95 x", "med x");
    std::printf("%-34s %8s %8s %9s %9s %8s %8s %8s\n", "", "", "", "", "", "peer", "peer", "bare");
    for (const std::string platform : {"x11", "offscreen"}) {
        // The fastest peer: the least median, and the least p95.
        double peerMedian = -1;
        double peerP95 = -1;
        std::string peerName;
        for (const auto& [name, f] : results) {
            if (name.rfind(platform + "/peer_", 0) == 0) {
                if (peerMedian < 0 || f.medianMs < peerMedian) {
                    peerMedian = f.medianMs;
                    peerName = name;
                }
                peerP95 = peerP95 < 0 ? f.p95Ms : std::min(peerP95, f.p95Ms);
            }
        }
        const auto bare = results.find(platform + "/floor_bare");
        for (const auto& [name, f] : results) {
            if (name.rfind(platform + "/", 0) != 0) {
                continue;
            }
            auto ratio = [](double a, double b) { return b > 0 ? a / b : 0.0; };
            std::printf("%-34s %6.2fms %6.2fms %7.2fms %7.3fms %8.2f %8.2f %8.2f\n", name.c_str(),
                        f.medianMs, f.p95Ms, f.firstKeyMs, f.cpuPerKeyMs,
                        ratio(f.medianMs, peerMedian), ratio(f.p95Ms, peerP95),
                        bare != results.end() ? ratio(f.medianMs, bare->second.medianMs) : 0.0);
        }
        if (!peerName.empty()) {
            std::printf("%s: fastest peer %s (median %.2f ms), least peer p95 %.2f ms\n",
                        platform.c_str(), peerName.c_str(), peerMedian, peerP95);
        }
    }
    std::printf(
        "med x peer, p95 x peer: quantora's median and p95 over the fastest peer's (goal:\n"
        "at most 1 for each screen); med x bare: over the bare Qt Quick window's (Qt's\n"
        "defaults). CPU/key: median over the starts of the program's CPU time per key.\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && (std::string(argv[1]) == "--layout" || std::string(argv[1]) == "--keys")) {
        return numbrix::bench::runKeyProbe(argc, argv);
    }
    QCoreApplication app(argc, argv);
    selfPath = QCoreApplication::applicationFilePath();
    const int rounds = argc > 1 ? std::clamp(std::atoi(argv[1]), 1, 50) : kDefaultRounds;
    numbrix::bench::installMissingPeers(QStringLiteral(INSTALL_PEERS_SCRIPT));

    desktop = std::make_unique<numbrix::test::PrivateDesktop>();
    if (!desktop->isRunning()) {
        std::printf("X11 figures skipped: %s\n", qPrintable(desktop->problem()));
        desktop.reset();
    }
    const Places places = desktop ? askLayout() : Places{};
    if (desktop && !places.ok) {
        std::printf("X11 figures skipped: the application's layout could not be read\n");
        desktop.reset();
    }

    const QString floor = QStringLiteral(FLOOR_PATH);
    const std::map<QString, QString> noIdle = {
        {QStringLiteral("QT_QPA_UPDATE_IDLE_TIME"), QStringLiteral("0")}};
    std::vector<Program> x11 = {
        {"floor_bare", floor, {}, {}, Screen::none},
        {"floor_bare_no_idle", floor, {}, noIdle, Screen::none},
    };
    auto addQuantora = [&](const std::string& name, const QString& path) {
        x11.push_back({name + "_standard", path, {}, {}, Screen::none});
        x11.push_back({name + "_scientific", path, {}, {}, Screen::scientific});
        x11.push_back({name + "_converter", path, {}, {}, Screen::converter});
    };
    addQuantora("quantora", QStringLiteral(QUANTORA_PATH));
    // Before and after: the same program with Qt's default frame scheduling
    // (the user's setting wins over the program's).
    const std::map<QString, QString> qtIdle = {
        {QStringLiteral("QT_QPA_UPDATE_IDLE_TIME"), QStringLiteral("5")}};
    for (const auto& [suffix, screen] :
         {std::pair{"_standard_qt", Screen::none}, std::pair{"_scientific_qt", Screen::scientific},
          std::pair{"_converter_qt", Screen::converter}}) {
        x11.push_back(
            {std::string("quantora") + suffix, QStringLiteral(QUANTORA_PATH), {}, qtIdle, screen});
    }
    const QString other = qEnvironmentVariable("NUMBRIX_BENCH_OTHER_QUANTORA");
    if (!other.isEmpty()) {
        addQuantora("quantora_other", other);
    }
    for (const auto& [name, path] : numbrix::bench::installedPeers()) {
        x11.push_back({name, path, {}, {}, Screen::none});
    }

    const QString keys = QString::number(kKeys);
    auto probe = [&](const char* screen, const char* scheduling) {
        return QStringList{QStringLiteral("--keys"), QString::fromLatin1(screen), keys,
                           QString::fromLatin1(scheduling)};
    };
    const std::vector<Program> offscreen = {
        {"floor_bare", selfPath, probe("bare", "qt"), {}, Screen::none},
        {"floor_bare_no_idle", selfPath, probe("bare", "host"), {}, Screen::none},
        {"quantora_standard", selfPath, probe("standard", "host"), {}, Screen::none},
        {"quantora_scientific", selfPath, probe("scientific", "host"), {}, Screen::none},
        {"quantora_converter", selfPath, probe("converter", "host"), {}, Screen::none},
        {"quantora_standard_qt", selfPath, probe("standard", "qt"), {}, Screen::none},
        {"quantora_scientific_qt", selfPath, probe("scientific", "qt"), {}, Screen::none},
        {"quantora_converter_qt", selfPath, probe("converter", "qt"), {}, Screen::none},
    };

    Results results;
    bool ok = true;
    if (desktop) {
        ok = takeRounds("x11", x11, rounds, places, results) && ok;
    }
    ok = takeRounds("offscreen", offscreen, rounds, places, results) && ok;
    printTable(results);
    desktop.reset();
    return ok ? 0 : 1;
}
