// SPDX-License-Identifier: MIT
// What one key costs on a converter: appending a digit and removing it again
// (two presses, each converting and writing the other row), for inputs of
// growing length. The time per press should grow linearly with the length.
#include <benchmark/benchmark.h>

#include <QString>

#include "app/view/menu/converter/linear_converters.h"
#include "app/view/menu/converter/result_rule.h"
#include "app/view/menu/number/number_controller.h"
#include "app/view/menu/temperature/temp_controller.h"

namespace {

template <class Controller>
void pressKeys(benchmark::State& state, const char* fromSymbol, const char* toSymbol, QChar digit) {
    Controller controller;
    controller.onInit();
    controller.setFromUnit(QString::fromUtf8(fromSymbol));
    controller.setToUnit(QString::fromUtf8(toSymbol));
    const QString key(digit);
    for (int i = 0; i < state.range(0); ++i) {
        controller.addNumber(key);
    }
    for (auto _ : state) {
        controller.addNumber(key);
        controller.backspace();
        benchmark::DoNotOptimize(controller.secondRowText().size());
    }
    state.SetItemsProcessed(state.iterations() * 2);  // key presses
    state.SetComplexityN(state.range(0));
}

void BM_LengthKeyPress(benchmark::State& state) {
    pressKeys<numbrix::LengthController>(state, "km", "m", u'7');
}
void BM_TemperatureKeyPress(benchmark::State& state) {
    pressKeys<numbrix::TempController>(state, "\u00b0C", "\u00b0F", u'3');
}
void BM_NumberKeyPress(benchmark::State& state) {
    pressKeys<numbrix::NumberController>(state, "DEC", "HEX", u'1');
}

void BM_ResultText(benchmark::State& state) {
    const double values[] = {0.45359237, 1e-9, 3.1536e19, 221761.13, 1e8, 1.0 / 3.0};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            numbrix::resultText(values[i++ % std::size(values)], numbrix::kTimeRule));
    }
}

// 3 digits: an ordinary value; 1000 and 10000 digits: pasted-length input.
BENCHMARK(BM_LengthKeyPress)->Arg(3)->Arg(100)->Arg(1000)->Arg(10000)->Complexity();
BENCHMARK(BM_TemperatureKeyPress)->Arg(3)->Arg(1000)->Arg(10000)->Complexity();
BENCHMARK(BM_NumberKeyPress)->Arg(3)->Arg(1000)->Arg(10000)->Complexity();
BENCHMARK(BM_ResultText);

}  // namespace

BENCHMARK_MAIN();
