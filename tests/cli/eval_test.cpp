// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "support/cli_runner.h"

namespace numbrix::testing {
namespace {

// Runs the "eval" subcommand and compares its stdout line by line. An expression that cannot be
// parsed or evaluated still yields an ordinary line and exit code 0; only a wrong command line
// gives exit code 2, with its message on stderr.
struct EvalCase {
    QStringList args;  // after "eval"
    QStringList lines;
};

TEST(CliEval, PrintsOneLinePerExpression) {
    // The power binds before the sign, so -2^2 is -4. Division by zero and 171!, too large for a
    // double, print Infinity and are no errors. The first "--" is dropped wherever it stands,
    // after which "--5" is a double minus. A line break inside a name is printed as \n, which
    // keeps one line per expression.
    const EvalCase cases[] = {
        {{"2+3*4"}, {"14.0"}},
        {{"--", "-2^2"}, {"-4.0"}},
        {{"-2^2"}, {"-4.0"}},
        {{"2^-3", "1/0", "0/0", "10^21"}, {"0.125", "Infinity", "NaN", "1e+21"}},
        {{"-0"}, {"-0.0"}},
        {{"0.1+0.2"}, {"0.30000000000000004"}},
        {{"(-8)^(2/3)"}, {"3.9999999999999996"}},
        {{"171!", "sin(3.141592653589793)"}, {"Infinity", "0.0"}},
        {{"(1+2"}, {"error format: Mismatched parenthesis."}},
        {{"   "}, {"error format: The given input string was empty."}},
        {{"1.2.3"}, {"error format: Invalid double: 1.2.3"}},
        {{"2(3)"}, {"error format: The input String is not a correct expression"}},
        {{"5+"}, {"error format: missing operand"}},
        {{"^2"}, {"error format: expression starts with ^"}},
        {{"x"}, {"error evaluation: Variable not bound: x"}},
        {{"(-1)!"}, {"error evaluation: Negative values not supported."}},
        {{"--", "--5", "x\ny"}, {"5.0", "error evaluation: Variable not bound: x\\ny"}},
        {{"1+1", "--", "2+2"}, {"2.0", "4.0"}},
        {{"\xcf\x80"}, {QString::fromUtf8("error evaluation: Variable not bound: \xcf\x80")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliResult result = runCli(QStringList{"eval"} + c.args);
        EXPECT_FALSE(result.crashed);
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(result.outLines(), c.lines);
        EXPECT_TRUE(result.err.isEmpty());
    }
}

TEST(CliEval, RejectsUsageErrorsWithOneLineOnStderr) {
    // These rows are whole command lines. "evaluate" shows that a subcommand must match in full.
    const QStringList cases[] = {{}, {"eval"}, {"eval", "--"}, {"eval", "--help"}, {"evaluate"}};
    for (const auto& args : cases) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const CliResult result = runCli(args);
        // Also catches a crash, which is reported as -1.
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_TRUE(result.out.isEmpty());
        EXPECT_EQ(result.err.count('\n'), 1);
    }
}

}  // namespace
}  // namespace numbrix::testing
