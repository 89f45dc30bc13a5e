// SPDX-License-Identifier: MIT
// A key press on a calculator screen, up to the next frame: the screen's own
// key handling, the controller's live preview, the bindings and the layout
// of the display, and the next frame (grabWindow polishes, synchronises and
// renders the scene into an image, as the render loop would, plus a copy). Each
// iteration types "5" after an expression of about N keys and takes it back
// with backspace: two presses, two frames. The same two presses on the
// controller alone are the reference.
//
// The long session: the calculation "5-1=" (four keys, a frame after each)
// with 0, 1 000 and 10 000 history lines already on the display, private
// memory (RssAnon) after each, the memory the history took per line, and at
// the end the time of a key with the longest history against the empty one.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStringList>

#include <QFile>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

#include "app/core/controller_factory.h"
#include "app/main/app_fonts.h"
#include "app/paint/tinted_icon_provider.h"
#include "support/frame_probe.h"
#include "support/invoke.h"

namespace {

using numbrix::bench::rssAnonMiB;

// Twenty keys each, ending in an operator so that "5" completes the expression.
const QStringList kStandardUnit =
    QString::fromUtf8("1 2 + 3 4 × 5 6 ÷ 7 . 8 - 9 0 + 1 × 3 +").split(u' ');
const QStringList kScientificUnit =
    QString::fromUtf8("sin 3 0 ) + √x 9 ) × π - lg 1 0 0 ) + 4 x! +").split(u' ');

struct ScreenKind {
    const char* type;
    const char* controller;
    const QStringList* unit;
};

const ScreenKind kStandard{"CalculatorView", "CalculatorController", &kStandardUnit};
const ScreenKind kScientific{"ScientificCalculator", "ScientificControllers", &kScientificUnit};

// Created and torn down by main, so the screens go before the controllers
// they show (those live until the process ends).
QQmlEngine* gEngine = nullptr;

// One window per screen kind, shown offscreen at the wide layout's content size.
struct ScreenWindow {
    std::unique_ptr<QQuickWindow> window;
    QQuickItem* screen = nullptr;
    QObject* controller = nullptr;
};

std::map<const ScreenKind*, ScreenWindow> gWindows;

ScreenWindow& screenWindow(const ScreenKind& kind) {
    ScreenWindow& entry = gWindows[&kind];
    if (entry.window) {
        return entry;
    }
    entry.window = std::make_unique<QQuickWindow>();
    entry.window->resize(500, 760);
    QQmlComponent component(gEngine);
    component.setData(QByteArray("import QtQuick\nimport Numbrix\n") + kind.type + " {}", QUrl());
    entry.screen = qobject_cast<QQuickItem*>(component.create());
    if (entry.screen == nullptr) {
        qFatal("cannot create %s: %s", kind.type, qPrintable(component.errorString()));
    }
    entry.screen->setParentItem(entry.window->contentItem());
    entry.screen->setSize(QSizeF(500, 760));
    entry.window->show();
    entry.window->grabWindow();
    entry.controller = numbrix::obtainController(QString::fromLatin1(kind.controller),
                                                 numbrix::ControllerRegistry::instance());
    return entry;
}

void press(const ScreenWindow& entry, const QString& label) {
    numbrix::bench::invoke(entry.screen, "press", Q_ARG(QString, label));
}

void prepare(const ScreenWindow& entry, const ScreenKind& kind, int keys) {
    numbrix::bench::invoke(entry.controller, "onButtonClick", Q_ARG(QString, "AC"));
    for (int i = 0; i < keys / kind.unit->size(); ++i) {
        for (const QString& label : *kind.unit) {
            numbrix::bench::invoke(entry.controller, "onButtonClick", Q_ARG(QString, label));
        }
    }
}

void keyToFrame(benchmark::State& state, const ScreenKind& kind) {
    ScreenWindow& entry = screenWindow(kind);
    prepare(entry, kind, static_cast<int>(state.range(0)));
    const QString digit = QStringLiteral("5");
    const QString back = QStringLiteral("⌫");
    QElapsedTimer timer;
    qint64 slowestNs = 0;
    for (auto _ : state) {
        for (const QString& label : {digit, back}) {
            timer.start();
            press(entry, label);
            const QImage frame = entry.window->grabWindow();
            benchmark::DoNotOptimize(frame.constBits());
            slowestNs = std::max(slowestNs, timer.nsecsElapsed());
        }
    }
    state.SetItemsProcessed(state.iterations() * 2);
    state.counters["slowest_frame_ms"] = static_cast<double>(slowestNs) / 1e6;
}

void controllerOnly(benchmark::State& state, const ScreenKind& kind) {
    ScreenWindow& entry = screenWindow(kind);
    prepare(entry, kind, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        numbrix::bench::invoke(entry.controller, "onButtonClick", Q_ARG(QString, "5"));
        numbrix::bench::invoke(entry.controller, "onButtonClick", Q_ARG(QString, "⌫"));
    }
    state.SetItemsProcessed(state.iterations() * 2);
}

const QStringList kCalculation = {QStringLiteral("5"), QStringLiteral("-"), QStringLiteral("1"),
                                  QStringLiteral("=")};

// Milliseconds per key by screen kind and history length, for the closing ratios.
std::map<std::string, std::map<int, double>> gKeyMs;

void sessionCalculation(benchmark::State& state, const ScreenKind& kind) {
    ScreenWindow& entry = screenWindow(kind);
    numbrix::bench::invoke(entry.controller, "onButtonClick", Q_ARG(QString, "AC"));
    entry.window->grabWindow();
    const double before = rssAnonMiB();
    const int lines = static_cast<int>(state.range(0));
    for (int i = 0; i < lines / 2; ++i) {
        for (const QString& label : kCalculation) {
            numbrix::bench::invoke(entry.controller, "onButtonClick", Q_ARG(QString, label));
        }
    }
    entry.window->grabWindow();  // the display takes the whole history in
    const double withHistory = rssAnonMiB();

    QElapsedTimer timer;
    qint64 totalNs = 0;
    for (auto _ : state) {
        timer.start();
        for (const QString& label : kCalculation) {
            press(entry, label);
            const QImage frame = entry.window->grabWindow();
            benchmark::DoNotOptimize(frame.constBits());
        }
        totalNs += timer.nsecsElapsed();
    }
    const double keyMs = static_cast<double>(totalNs) / 1e6 /
                         static_cast<double>(state.iterations() * kCalculation.size());
    gKeyMs[kind.type][lines] = keyMs;
    state.SetItemsProcessed(state.iterations() * kCalculation.size());
    state.counters["ms_per_key"] = keyMs;
    state.counters["rss_anon_MiB"] = rssAnonMiB();
    if (lines > 0) {
        state.counters["history_bytes_per_line"] = (withHistory - before) * 1024 * 1024 / lines;
    }
}

void StandardLongSession(benchmark::State& state) {
    sessionCalculation(state, kStandard);
}
void ScientificLongSession(benchmark::State& state) {
    sessionCalculation(state, kScientific);
}

void StandardKeyToFrame(benchmark::State& state) {
    keyToFrame(state, kStandard);
}
void ScientificKeyToFrame(benchmark::State& state) {
    keyToFrame(state, kScientific);
}
void StandardControllerOnly(benchmark::State& state) {
    controllerOnly(state, kStandard);
}
void ScientificControllerOnly(benchmark::State& state) {
    controllerOnly(state, kScientific);
}

BENCHMARK(StandardControllerOnly)->Arg(0)->Arg(40)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(StandardKeyToFrame)->Arg(0)->Arg(40)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(ScientificControllerOnly)->Arg(0)->Arg(40)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScientificKeyToFrame)->Arg(0)->Arg(40)->Arg(200)->Unit(benchmark::kMillisecond);
// A fixed number of calculations, so each history grows by the same 100 lines.
BENCHMARK(StandardLongSession)
    ->Arg(0)
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ScientificLongSession)
    ->Arg(0)
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond);

void printSessionRatios() {
    for (const auto& [kind, byLength] : gKeyMs) {
        const auto empty = byLength.find(0);
        if (empty == byLength.end() || empty->second <= 0) {
            continue;
        }
        for (const auto& [lines, ms] : byLength) {
            if (lines > 0) {
                std::printf(
                    "%s: a key with %d history lines takes x %.2f the time of one with "
                    "an empty history\n",
                    kind.c_str(), lines, ms / empty->second);
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND")) {
        // The program's own choice of scene graph.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    numbrix::loadAppFonts();
    auto engine = std::make_unique<QQmlEngine>();
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine->addImageProvider(QString::fromLatin1(numbrix::kTintedIconProviderId),
                             new numbrix::TintedIconProvider);
    gEngine = engine.get();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    printSessionRatios();
    benchmark::Shutdown();
    for (auto& [kind, entry] : gWindows) {
        delete entry.screen;
    }
    gWindows.clear();
    engine.reset();
    return 0;
}
