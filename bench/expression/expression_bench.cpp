// SPDX-License-Identifier: MIT
// The calculators parse and evaluate the whole expression on every key press.
// These benchmarks replay that: every prefix of typical typed lines, and long
// lines of 1 000, 10 000 and 100 000 characters (to show linear growth), each
// with this engine and with muparser, and print at the end the time ratios
// against muparser and the engine's growth for ten times the text.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "expression/engine_error.h"
#include "expression/evaluate_text.h"

namespace {

using numbrix::expression::EngineError;

// As the calculators do it: one text after another through the UI thread's
// engine, whose buffers outlive each evaluation.
bool numbrixEvaluates(const std::string& text, double& value) {
    try {
        value = numbrix::expression::evaluateText(text);
        return true;
    } catch (const EngineError&) {
        return false;
    }
}

bool muparserEvaluates(mu::Parser& parser, const std::string& text, double& value) {
    try {
        parser.SetExpr(text);
        value = parser.Eval();
        return true;
    } catch (const mu::Parser::exception_type&) {
        return false;
    }
}

// The prefixes of the typed lines that both engines accept.
std::vector<std::string> typedPrefixes() {
    const char* const lines[] = {"12*3+4/5-6", "2^3^2+sqrt(16)", "(1+2)*(3+4)/5"};
    std::vector<std::string> accepted;
    mu::Parser reference;
    for (const std::string line : lines) {
        for (std::size_t length = 1; length <= line.size(); ++length) {
            const std::string prefix = line.substr(0, length);
            double a = 0;
            double b = 0;
            if (numbrixEvaluates(prefix, a) && muparserEvaluates(reference, prefix, b)) {
                accepted.push_back(prefix);
            }
        }
    }
    return accepted;
}

// "12*3+4/5-6+(1+2)*(3+4)/5-..." cut to about `length` characters.
std::string longLine(std::size_t length) {
    const std::string piece = "12*3+4/5-6+(1+2)*(3+4)/5-2^3*sqrt(16)+";
    std::string line;
    while (line.size() + piece.size() < length) {
        line += piece;
    }
    line += "1";
    return line;
}

void runNumbrix(benchmark::State& state, const std::vector<std::string>& texts) {
    double sum = 0;
    for (auto _ : state) {
        for (const auto& text : texts) {
            double value = 0;
            numbrixEvaluates(text, value);
            sum += value;
        }
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}

void runMuparser(benchmark::State& state, const std::vector<std::string>& texts) {
    mu::Parser parser;
    double sum = 0;
    for (auto _ : state) {
        for (const auto& text : texts) {
            double value = 0;
            if (!muparserEvaluates(parser, text, value)) {
                state.SkipWithError("muparser rejects the text");
                return;
            }
            sum += value;
        }
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}

// Remembers each run's time per iteration to print the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (!run.error_occurred) {
                times_[run.benchmark_name()] = run.GetAdjustedCPUTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatios(const std::vector<std::string>& workloads) const {
        for (const auto& workload : workloads) {
            const auto ours = times_.find(workload + "/numbrix");
            const auto theirs = times_.find(workload + "/muparser");
            if (ours != times_.end() && theirs != times_.end()) {
                std::printf("%-12s muparser CPU time / numbrix CPU time = %.2f\n", workload.c_str(),
                            theirs->second / ours->second);
            }
        }
    }

    // Each long line is about ten times the one before: linear work gives
    // about 10.
    void printGrowth(const std::vector<std::string>& longWorkloads) const {
        for (std::size_t i = 1; i < longWorkloads.size(); ++i) {
            const auto shorter = times_.find(longWorkloads[i - 1] + "/numbrix");
            const auto longer = times_.find(longWorkloads[i] + "/numbrix");
            if (shorter != times_.end() && longer != times_.end()) {
                std::printf("numbrix growth %s -> %s: CPU time x %.2f\n",
                            longWorkloads[i - 1].c_str(), longWorkloads[i].c_str(),
                            longer->second / shorter->second);
            }
        }
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    static const std::vector<std::string> prefixes = typedPrefixes();
    std::vector<std::string> workloads = {"prefixes"};
    benchmark::RegisterBenchmark("prefixes/numbrix",
                                 [](benchmark::State& s) { runNumbrix(s, prefixes); });
    benchmark::RegisterBenchmark("prefixes/muparser",
                                 [](benchmark::State& s) { runMuparser(s, prefixes); });
    static std::vector<std::vector<std::string>> longLines;
    std::vector<std::string> longWorkloads;
    for (std::size_t length : {1000u, 10000u, 100000u}) {
        longLines.push_back({longLine(length)});
    }
    for (const auto& lines : longLines) {
        const std::string name = "chars" + std::to_string(lines.front().size());
        workloads.push_back(name);
        longWorkloads.push_back(name);
        benchmark::RegisterBenchmark((name + "/numbrix").c_str(),
                                     [&lines](benchmark::State& s) { runNumbrix(s, lines); });
        double ignored = 0;
        mu::Parser reference;
        if (muparserEvaluates(reference, lines.front(), ignored)) {
            benchmark::RegisterBenchmark((name + "/muparser").c_str(),
                                         [&lines](benchmark::State& s) { runMuparser(s, lines); });
        } else {
            std::printf("%s: muparser rejects this length\n", name.c_str());
        }
    }
    std::printf("typed prefixes accepted by both engines: %zu\n", prefixes.size());

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios(workloads);
    reporter.printGrowth(longWorkloads);
    benchmark::Shutdown();
    return 0;
}
