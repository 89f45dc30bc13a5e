// SPDX-License-Identifier: MIT
// The converters format a result on every key press; these measure each
// writer and the reader over a spread of magnitudes.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "numeric/number_text.h"

namespace {

const std::vector<double>& sampleValues() {
    // Built on the first call and then shared, so later passes time the writers and not the
    // building of this list.
    static const std::vector<double> values = {0.45359237, 1.0 / 3.0, 104.9895, 1234567.5,
                                               1e-7,       3.1536e19, 2.5,      -0.001};
    return values;
}

// `write` takes one double and returns something with size(); writers that need more arguments
// come wrapped in a lambda that fixes them.
template <typename Write>
void runWriter(benchmark::State& state, Write write) {
    std::size_t length = 0;
    for (auto _ : state) {
        for (double value : sampleValues()) {
            // Adding up the sizes uses each result, and handing the total to DoNotOptimize below
            // keeps the compiler from dropping the calls.
            length += write(value).size();
        }
    }
    benchmark::DoNotOptimize(length);
    // Counts values, not passes: 1000 iterations over the eight samples report 8000 items.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(sampleValues().size()));
}

void BM_DoubleToText(benchmark::State& state) {
    runWriter(state, numbrix::doubleToText);
}
void BM_ToFixedText8(benchmark::State& state) {
    runWriter(state, [](double x) { return numbrix::toFixedText(x, 8); });
}
void BM_ToExponentialText6(benchmark::State& state) {
    runWriter(state, [](double x) { return numbrix::toExponentialText(x, 6); });
}
void BM_DecimalPatternText(benchmark::State& state) {
    runWriter(state, [](double x) { return numbrix::decimalPatternText(x, true); });
}

void BM_TextToDouble(benchmark::State& state) {
    const std::vector<std::string> texts = {"0.45359237", "1234567.5", " -2.5e3 ",
                                            "100000000",  "0.",        "Infinity"};
    double sum = 0;
    for (auto _ : state) {
        for (const auto& text : texts) {
            // A text that yields no number adds zero and still counts as an item.
            sum += numbrix::textToDouble(text).value_or(0.0);
        }
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}

BENCHMARK(BM_DoubleToText);
BENCHMARK(BM_ToFixedText8);
BENCHMARK(BM_ToExponentialText6);
BENCHMARK(BM_DecimalPatternText);
BENCHMARK(BM_TextToDouble);

}  // namespace

// Stays outside the unnamed namespace because it defines main.
BENCHMARK_MAIN();
