// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "support/cli_runner.h"

namespace numbrix::testing {
namespace {

// Runs numbrix-cli ask as a separate process and checks its exit code, stdout lines and stderr.
// Queries with and without an answer both end with code 0 and leave stderr empty. A call that
// holds no query, or an option the subcommand does not take, ends with code 2, prints nothing on
// stdout and starts its message with the subcommand's name.
TEST(CliAsk, PrintsOneAnswerLinePerQuery) {
    const struct {
        QStringList args;  // after "ask"
        QStringList lines;
    } cases[] = {
        {{"12*3+4"}, {"= 40"}},
        {{"5 km in mi"}, {"5 km = 3.10685596 mi"}},
        {{"100 °F in C", "1 GB in MB", "100 USD in EUR"},
         {"100 °F = 37.77777778 °C", "1 GB = 1024 MB", "100 USD = 86.0000 EUR"}},
        // No answer is an empty line, so the lines stay in step with the queries.
        {{"hello", "555-1234", "1+1"}, {"", "", "= 2"}},
        {{"--", "-40 C in F"}, {"-40 °C = -40 °F"}},
        {{"-40 C in F"}, {"-40 °C = -40 °F"}},
        {{"--", "--5"}, {""}},
        {{"1+\xff\xfe"
          "2",
          "5 km in \xc3"},
         {"", ""}},                                                    // invalid UTF-8
        {{QString(60000, u'(') + u'1' + QString(60000, u')')}, {""}},  // one argument holds 128 KiB
    };
    for (const auto& c : cases) {
        // The last case is 120001 characters long, so the trace keeps only the first 80.
        SCOPED_TRACE(c.args.join(' ').left(80).toStdString());
        const CliResult result = runCli(QStringList{"ask"} + c.args);
        EXPECT_FALSE(result.crashed);
        EXPECT_EQ(result.exitCode, 0);
        // outLines() drops just one final empty element, so unanswered queries still count: output
        // of a single newline splits into two empty texts and leaves one, as the "--5" case
        // expects.
        EXPECT_EQ(result.outLines(), c.lines);
        EXPECT_TRUE(result.err.isEmpty()) << result.err.toStdString();
    }
}

TEST(CliAsk, UsageErrors) {
    for (const QStringList& args : {QStringList{"ask"}, QStringList{"ask", "--"},
                                    QStringList{"ask", "--store", "x", "1+1"}}) {
        const CliResult result = runCli(args);
        EXPECT_EQ(result.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(result.out.isEmpty());
        EXPECT_TRUE(result.errText().startsWith(QStringLiteral("numbrix-cli ask: ")));
    }
}

}  // namespace
}  // namespace numbrix::testing
