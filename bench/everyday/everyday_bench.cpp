// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>

#include <QString>

#include "app/view/currency/currency_controller.h"
#include "numeric/number_text.h"

namespace {

// Reference: what a press cannot avoid, reading the input and writing the two
// other rows with four decimals.
void BM_ReferenceReadAndTwoFixedTexts(benchmark::State& state) {
    const std::string input = "1234.5";
    for (auto _ : state) {
        const double amount = numbrix::textToDouble(input).value_or(0.0);
        benchmark::DoNotOptimize(numbrix::toFixedText(amount / 1.67 * 109, 4));
        benchmark::DoNotOptimize(numbrix::toFixedText(amount / 1.67 * 4.95, 4));
    }
}
BENCHMARK(BM_ReferenceReadAndTwoFixedTexts);

// One key press: a digit followed by backspace keeps the input length steady,
// so this is two presses per iteration.
void BM_CurrencyDigitAndBackspace(benchmark::State& state) {
    numbrix::CurrencyController controller;
    controller.onInit();
    for (const char* key : {"1", "2", "3", "4", ".", "5"}) {
        controller.addNumber(QString::fromLatin1(key));
    }
    const QString digit = QStringLiteral("7");
    for (auto _ : state) {
        controller.addNumber(digit);
        controller.backspace();
    }
    benchmark::DoNotOptimize(controller.amount(1));
}
BENCHMARK(BM_CurrencyDigitAndBackspace);

// The picker's search field: each typed letter filters the whole table.
void BM_CurrencyFilter(benchmark::State& state) {
    numbrix::CurrencyController controller;
    controller.onInit();
    const QString queries[] = {QStringLiteral("d"), QStringLiteral("do"), QStringLiteral("dol"),
                               QString()};
    for (auto _ : state) {
        for (const QString& query : queries) {
            controller.filter(query);
        }
    }
    benchmark::DoNotOptimize(controller.pickerList().size());
    state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_CurrencyFilter);

}  // namespace

BENCHMARK_MAIN();
