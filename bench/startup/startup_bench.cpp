// SPDX-License-Identifier: MIT
// Start-up to the first presented frame and private memory (RssAnon) at that
// moment and once settled (a second later), for quantora and for two floors on
// the same scene graph. Each iteration starts a fresh process offscreen and
// ends it after the frame.
#include <benchmark/benchmark.h>

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

struct Sample {
    double seconds = 0;
    double rssAnonMiB = 0;
    double settledRssAnonMiB = 0;
    bool ok = false;
};

double rssAnonMiB(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("RssAnon:")) {
            const QByteArray kib = line.mid(8).trimmed().split(' ').value(0);
            return kib.toDouble() / 1024.0;
        }
    }
    return 0;
}

Sample runOnce(const QString& program, const QStringList& arguments) {
    QTemporaryDir documents;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"),
               env.value(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")));
    env.insert(QStringLiteral("NUMBRIX_DOCUMENTS_DIR"), documents.path());
    env.insert(QStringLiteral("QT_LOGGING_RULES"),
               QStringLiteral("numbrix.host.window.debug=true"));
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProgram(program);
    process.setArguments(arguments);

    Sample sample;
    QElapsedTimer clock;
    clock.start();
    process.start();
    QByteArray err;
    QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired() && process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(5);
        err += process.readAllStandardError();
        if (err.contains("first frame presented")) {
            sample.seconds = clock.nsecsElapsed() / 1e9;
            sample.rssAnonMiB = rssAnonMiB(process.processId());
            sample.ok = true;
            process.waitForFinished(1000);  // let it settle (it keeps running)
            sample.settledRssAnonMiB = rssAnonMiB(process.processId());
            break;
        }
    }
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
    }
    return sample;
}

// Medians of each program, for the ratios printed with quantora's figures.
std::map<std::string, Sample> medians;

void measure(benchmark::State& state, const std::string& name, const QString& program,
             const QStringList& arguments) {
    std::vector<Sample> samples;
    for (auto _ : state) {
        const Sample sample = runOnce(program, arguments);
        if (!sample.ok) {
            state.SkipWithError("no first frame");
            return;
        }
        state.SetIterationTime(sample.seconds);
        samples.push_back(sample);
    }
    auto middle = [&](auto key) {
        std::vector<double> values;
        for (const Sample& s : samples) {
            values.push_back(key(s));
        }
        std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
        return values[values.size() / 2];
    };
    Sample median{middle([](const Sample& s) { return s.seconds; }),
                  middle([](const Sample& s) { return s.rssAnonMiB; }),
                  middle([](const Sample& s) { return s.settledRssAnonMiB; }), true};
    medians[name] = median;
    state.counters["first_frame_ms_median"] = median.seconds * 1000;
    state.counters["rss_anon_MiB_median"] = median.rssAnonMiB;
    state.counters["rss_anon_settled_MiB_median"] = median.settledRssAnonMiB;
    for (const char* floor : {"floor_bare", "floor_web_view"}) {
        auto it = medians.find(floor);
        if (name != floor && it != medians.end() && it->second.seconds > 0) {
            state.counters[std::string("time_x_") + floor] = median.seconds / it->second.seconds;
            if (it->second.rssAnonMiB > 0) {
                state.counters[std::string("mem_x_") + floor] =
                    median.rssAnonMiB / it->second.rssAnonMiB;
            }
        }
    }
}

void BM_FloorBareWindow(benchmark::State& state) {
    measure(state, "floor_bare", QStringLiteral(FLOOR_PATH), {});
}
void BM_FloorWebViewWindow(benchmark::State& state) {
    measure(state, "floor_web_view", QStringLiteral(FLOOR_WEB_VIEW_PATH), {});
}
void BM_Quantora(benchmark::State& state) {
    measure(state, "quantora", QStringLiteral(QUANTORA_PATH), {});
}

// Registered in this order so the floors exist when quantora's ratios are made.
BENCHMARK(BM_FloorBareWindow)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorWebViewWindow)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Quantora)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
