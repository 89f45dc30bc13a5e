// SPDX-License-Identifier: MIT
// What the settings store costs the UI thread, and how long a rewrite of both
// files takes, for a document of the application's size and a huge one.
#include "storage/settings_codec.h"
#include "storage/settings_store.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

QString keyName(int i) {
    return QStringLiteral("key%1").arg(i, 5, 10, QChar('0'));
}

// A store in a fresh temporary folder holding `keys` keys, with nothing pending.
struct FilledStore {
    explicit FilledStore(int keys) {
        store = std::make_unique<numbrix::SettingsStore>(folder.path());
        store->open();
        store->waitUntilOpen();
        for (int i = 0; i < keys; ++i) {
            store->write(keyName(i), QStringLiteral("km²"));
        }
        QCoreApplication::processEvents();
        store->flush();
    }
    QTemporaryDir folder;
    std::unique_ptr<numbrix::SettingsStore> store;
};

// write() alone, as a controller calls it: memory update plus, once per step,
// the request for a rewrite.
void BM_Write(benchmark::State& state) {
    FilledStore filled(static_cast<int>(state.range(0)));
    const QString key = keyName(static_cast<int>(state.range(0)) / 2);
    const QString values[] = {QStringLiteral("m"), QStringLiteral("km")};
    int i = 0;
    for (auto _ : state) {
        filled.store->write(key, values[++i & 1]);
    }
    QCoreApplication::processEvents();  // outside the timed loop
    filled.store->flush();
}
BENCHMARK(BM_Write)->Arg(10)->Arg(10000);

// One whole event-loop step on the UI thread: a write and the deferred task
// that hands the step's changes to the worker.
void BM_WriteStep(benchmark::State& state) {
    FilledStore filled(static_cast<int>(state.range(0)));
    const QString key = keyName(0);
    int i = 0;
    for (auto _ : state) {
        filled.store->write(key, QString::number(++i));
        QCoreApplication::processEvents();
    }
    filled.store->flush();  // outside the timed loop
}
BENCHMARK(BM_WriteStep)->Arg(10)->Arg(10000);

// A complete rewrite of both files (the data file read again under its lock,
// encoding, then each file through a temporary file with fsync, rename and
// folder fsync), as flush() waits for it.
void BM_Rewrite(benchmark::State& state) {
    FilledStore filled(static_cast<int>(state.range(0)));
    const QString key = keyName(0);
    int i = 0;
    for (auto _ : state) {
        filled.store->write(key, QString::number(++i));
        filled.store->flush();
    }
    state.counters["rewrites"] = filled.store->rewriteCount();
}
BENCHMARK(BM_Rewrite)->Arg(10)->Arg(10000)->Unit(benchmark::kMillisecond);

// Encoding alone, for comparison with the rewrite above.
void BM_Encode(benchmark::State& state) {
    nlohmann::ordered_json document = nlohmann::ordered_json::object();
    for (int i = 0; i < state.range(0); ++i) {
        document[keyName(i).toStdString()] = "km²";
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(numbrix::encodeSettings(document));
    }
}
BENCHMARK(BM_Encode)->Arg(10)->Arg(10000);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
