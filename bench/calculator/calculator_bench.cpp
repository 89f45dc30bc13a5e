// SPDX-License-Identifier: MIT
// One key press re-runs the whole preview, so its cost grows with the
// expression. Each iteration types "5" after an expression of about N keys and
// takes it back with backspace: two key presses, both with a full preview.
// The engine alone on the same prepared text is the reference.
#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

#include <string>

#include "app/view/calculator/calculator_controller.h"
#include "app/view/calculator/scientific_controllers.h"
#include "app/view/calculator/scientific_prepare.h"
#include "expression/evaluate_text.h"

namespace {

// Twenty keys each, ending in an operator so that "5" completes the expression.
const QStringList kStandardUnit =
    QString::fromUtf8("1 2 + 3 4 × 5 6 ÷ 7 . 8 - 9 0 + 1 × 3 +").split(u' ');
const QStringList kScientificUnit =
    QString::fromUtf8("sin 3 0 ) + √x 9 ) × π - lg 1 0 0 ) + 4 x! +").split(u' ');

template <class Calculator>
void typeKeys(Calculator& calculator, const QStringList& unit, int keys) {
    for (int i = 0; i < keys / unit.size(); ++i) {
        for (const QString& label : unit) {
            calculator.onButtonClick(label);
        }
    }
}

template <class Calculator>
void keyPress(benchmark::State& state, const QStringList& unit) {
    Calculator calculator;
    typeKeys(calculator, unit, static_cast<int>(state.range(0)));
    const QString digit = QStringLiteral("5");
    const QString back = QStringLiteral("⌫");
    for (auto _ : state) {
        calculator.onButtonClick(digit);
        calculator.onButtonClick(back);
        benchmark::DoNotOptimize(calculator.result());
    }
    state.counters["chars"] = static_cast<double>(calculator.expression().size());
    state.counters["per_key"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 2.0,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_StandardKeyPress(benchmark::State& state) {
    keyPress<numbrix::CalculatorController>(state, kStandardUnit);
}
void BM_ScientificKeyPress(benchmark::State& state) {
    keyPress<numbrix::ScientificControllers>(state, kScientificUnit);
}

// Reference: preparing and evaluating the scientific text once, without the
// controller (one key press does this once).
void BM_ScientificPrepareAndEvaluate(benchmark::State& state) {
    numbrix::ScientificControllers calculator;
    typeKeys(calculator, kScientificUnit, static_cast<int>(state.range(0)));
    const std::string text = calculator.expression().toStdString() + "5";
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            numbrix::expression::evaluateText(numbrix::prepareExpression(text, true)));
    }
}

// One key whose label is a 100 000-character text, on an empty calculator.
template <class Calculator>
void longLabel(benchmark::State& state, const QString& piece) {
    const QString label = piece.repeated(100000 / piece.size());
    Calculator calculator;
    for (auto _ : state) {
        calculator.onButtonClick(label);
        benchmark::DoNotOptimize(calculator.result());
        state.PauseTiming();
        calculator.onButtonClick(QStringLiteral("C"));
        state.ResumeTiming();
    }
}

void BM_StandardLongLabelSum(benchmark::State& state) {
    longLabel<numbrix::CalculatorController>(state, QStringLiteral("+1"));
}
void BM_ScientificLongLabelSum(benchmark::State& state) {
    longLabel<numbrix::ScientificControllers>(state, QStringLiteral("+1"));
}
void BM_ScientificLongLabelNestedRoots(benchmark::State& state) {
    longLabel<numbrix::ScientificControllers>(state, QStringLiteral("sqrt("));
}
void BM_ScientificLongLabelConstants(benchmark::State& state) {
    longLabel<numbrix::ScientificControllers>(state, QStringLiteral("π×e+"));
}

}  // namespace

BENCHMARK(BM_StandardKeyPress)->Arg(20)->Arg(200)->Arg(2000);
BENCHMARK(BM_ScientificKeyPress)->Arg(20)->Arg(200)->Arg(2000);
BENCHMARK(BM_ScientificPrepareAndEvaluate)->Arg(20)->Arg(200)->Arg(2000);
BENCHMARK(BM_StandardLongLabelSum)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScientificLongLabelSum)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScientificLongLabelNestedRoots)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScientificLongLabelConstants)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
