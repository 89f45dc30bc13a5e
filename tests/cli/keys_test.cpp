// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "support/cli_runner.h"

namespace numbrix::testing {
namespace {

// Runs numbrix-cli keys as a separate process: the first argument picks the calculator, the
// following ones are labels pressed in order, and the state after the last press is printed as one
// JSON object. The tests compare that object as text, or parse it when only some fields matter. A
// missing or unknown calculator must end with code 2, one line on stderr and nothing on stdout.
struct KeysCase {
    QStringList args;  // after "keys"
    QString json;      // the whole expected object, compact
};

TEST(CliKeys, PrintsTheControllerStateAsOneJsonObject) {
    // The raw strings use the delimiter j because texts such as "sin(30)" contain a parenthesis
    // followed by a quote, which would end a plain raw string. Results appear while typing, as 7-2
    // shows 5, but only "=" fills the history and sets resultShown. The scientific calculator
    // starts in degrees, where sin(30) is 0.5; "deg" switches to radians, where sin(π) is 0.
    const KeysCase cases[] = {
        {{"standard"}, R"j({"expression":"","result":"","resultShown":false,"history":[]})j"},
        {{"standard", "1", "2", "×", "3", "="},
         R"j({"expression":"36","result":"36","resultShown":true,"history":["12×3","= 36"]})j"},
        // Labels that look like options are data; a second "--" is a label too.
        {{"standard", "--", "5", "-", "--"},
         R"j({"expression":"5---","result":"5","resultShown":false,"history":[]})j"},
        {{"standard", "7", "-", "2"},
         R"j({"expression":"7-2","result":"5","resultShown":false,"history":[]})j"},
        {{"scientific", "sin", "3", "0", ")"},
         R"j({"expression":"sin(30)","result":"0.5","resultShown":false,"history":[],)j"
         R"j("isDegree":true,"isSecondFunction":false})j"},
        // No screen mapping: "sin" stays "sin" after "2nd".
        {{"scientific", "2nd", "deg", "sin", "π", ")", "="},
         R"j({"expression":"0","result":"0","resultShown":true,"history":["sin(π)","= 0"],)j"
         R"j("isDegree":false,"isSecondFunction":true})j"},
        {{"scientific", "2+3*sqrt(16)"},
         R"j({"expression":"2+3*sqrt(16)","result":"14","resultShown":false,"history":[],)j"
         R"j("isDegree":true,"isSecondFunction":false})j"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliResult result = runCli(QStringList{"keys"} + c.args);
        ASSERT_FALSE(result.crashed);
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_TRUE(result.err.isEmpty()) << result.errText().toStdString();
        // Compared as text: key order and unescaped UTF-8 are part of the output.
        EXPECT_EQ(result.outText(), c.json + u'\n');
    }
}

TEST(CliKeys, LongLabelSetsTheExpressionInOneStep) {
#ifdef Q_OS_WIN
    // A Windows command line holds at most 32767 characters.
    constexpr int kRepeats = 6000;
#else
    constexpr int kRepeats = 20000;
#endif
    // Each repeat adds five characters: 100000 in all, below the 128 KiB that one argument can
    // hold, or 30000 on Windows, which leaves room for the program path and the other arguments.
    QString label;
    for (int i = 0; i < kRepeats; ++i) {
        label += QStringLiteral("sqrt(");
    }
    const CliResult result = runCli({"keys", "scientific", label});
    ASSERT_FALSE(result.crashed);
    EXPECT_EQ(result.exitCode, 0);
    const QJsonObject state = QJsonDocument::fromJson(result.out).object();
    EXPECT_EQ(state.value("expression").toString(), label);
    // The roots are never closed and hold no number, so there is no result, but the expression
    // must still come back whole.
    EXPECT_EQ(state.value("result").toString(), QString());
}

TEST(CliKeys, UnknownOrMissingKindIsAUsageError) {
    // In the last case "--" stands where the calculator is expected, so "standard" after it does
    // not count.
    for (const QStringList& args : {QStringList{"keys"}, QStringList{"keys", "graphing", "1"},
                                    QStringList{"keys", "--", "standard"}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const CliResult result = runCli(args);
        ASSERT_FALSE(result.crashed);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_TRUE(result.out.isEmpty());
        EXPECT_EQ(result.err.count('\n'), 1);
    }
}

}  // namespace
}  // namespace numbrix::testing
