// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "support/cli_runner.h"

namespace numbrix::testing {
namespace {

// Runs numbrix-cli convert as a separate process, which applies the actions in argument order and
// prints the resulting state as one JSON object. Wrong arguments must end with code 2, one line on
// stderr and nothing on stdout. Runs share nothing unless --store names a folder, so the store
// tests pass one temporary folder to several runs, or fill it by hand first, and read the chosen
// units back from the printed state.
struct ConvertCase {
    QStringList args;  // after "convert"
    QString json;      // the whole expected object, compact
};

CliResult convert(const QStringList& args) {
    return runCli(QStringList{"convert"} + args);
}

TEST(CliConvertConverters, PrintsTheControllerStateAsOneJsonObject) {
    // Each action works on the state left by the one before. In the area case row:1 makes the
    // second row the input, and key:5, back, key:2 leave 2 there, so the first row shows 2 µm² as
    // 2.00e-12 m². In the first number case FF is 255, in binary 11111111. Only the number
    // converter's objects end with enabledKeys, which follows the unit of the active row:
    // hexadecimal has the letters, decimal does not.
    const ConvertCase cases[] = {
        {{"length", "key:1"},
         R"({"input":"1","firstRowText":"1","secondRowText":"1000","activeRow":0,)"
         R"("fromUnit":{"name":"Kilometer","symbol":"km"},)"
         R"("toUnit":{"name":"Meter","symbol":"m"}})"},
        {{"volume"},
         R"({"input":"1","firstRowText":"1","secondRowText":"1000","activeRow":0,)"
         R"("fromUnit":{"name":"Liter","symbol":"l"},)"
         R"("toUnit":{"name":"Milliliter","symbol":"ml"}})"},
        // Symbols and texts come out as UTF-8, not escaped.
        {{"area", "--", "from:m²", "to:µm²", "row:1", "key:5", "back", "key:2"},
         R"({"input":"2","firstRowText":"2.00e-12","secondRowText":"2","activeRow":1,)"
         R"("fromUnit":{"name":"Square Meter","symbol":"m²"},)"
         R"("toUnit":{"name":"Square Micron","symbol":"µm²"}})"},
        {{"temperature", "from:°C", "to:°F", "key:4", "key:0", "sign"},
         R"({"input":"-40","firstRowText":"-40","secondRowText":"-40","activeRow":0,)"
         R"("fromUnit":{"name":"Celsius","symbol":"°C"},)"
         R"("toUnit":{"name":"Fahrenheit","symbol":"°F"}})"},
        {{"data", "key:7", "clear"},
         R"({"input":"0","firstRowText":"0","secondRowText":"0","activeRow":0,)"
         R"("fromUnit":{"name":"Byte","symbol":"B"},)"
         R"("toUnit":{"name":"Kilobyte KB","symbol":"KB"}})"},
        {{"number", "from:HEX", "to:BIN", "key:F", "key:F"},
         R"({"input":"FF","firstRowText":"FF","secondRowText":"11111111","activeRow":0,)"
         R"("fromUnit":{"name":"Hexadecimal","symbol":"HEX"},)"
         R"("toUnit":{"name":"Binary","symbol":"BIN"},)"
         R"("enabledKeys":["AC","⌫","F","E","7","8","9","D","4","5","6","C","1","2","3",)"
         R"("B","0",".","A"]})"},
        {{"number", "row:1", "key:9"},
         R"({"input":"9","firstRowText":"11","secondRowText":"9","activeRow":1,)"
         R"("fromUnit":{"name":"Octal","symbol":"OCT"},)"
         R"("toUnit":{"name":"Decimal","symbol":"DEC"},)"
         R"("enabledKeys":["AC","⌫","7","8","9","4","5","6","1","2","3","0","."]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliResult result = convert(c.args);
        ASSERT_FALSE(result.crashed);
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_TRUE(result.err.isEmpty()) << result.errText().toStdString();
        // The whole text is compared, so the order of the fields, the missing spaces and the
        // single final newline are all part of the expected output.
        EXPECT_EQ(result.outText(), c.json + u'\n');
    }
}

TEST(CliConvertConverters, UnknownToolActionOrUnitIsAUsageError) {
    // The empty list runs convert without a tool. key:12 must be refused rather than taken as two
    // presses, and "to:" names an empty unit. In the last case a valid key:1 comes first and
    // stdout must still stay empty, so no state is printed for the actions before the wrong
    // argument.
    const QStringList cases[] = {
        {},
        {"weight", "key:1"},
        {"length", "key:A"},  // letters belong to the number converter
        {"length", "key:12"},
        {"length", "from:kg"},
        {"mass", "to:"},
        {"length", "sign"},  // temperature only
        {"length", "row:2"},
        {"number", "go"},
        {"length", "--store"},
        {"length", "key:1", "--store", "/tmp"},  // options come before the actions
    };
    for (const QStringList& args : cases) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const CliResult result = convert(args);
        ASSERT_FALSE(result.crashed);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_TRUE(result.out.isEmpty());
        EXPECT_EQ(result.err.count('\n'), 1) << result.errText().toStdString();
    }
}

// EXPECT is used because ASSERT works only in functions that return void. Output that is not JSON
// gives an empty object, so the lookups in the callers yield empty texts and their comparisons
// fail without a crash.
QJsonObject stateOf(const CliResult& result) {
    EXPECT_EQ(result.exitCode, 0) << result.errText().toStdString();
    return QJsonDocument::fromJson(result.out).object();
}

QString fromSymbol(const CliResult& result) {
    return stateOf(result).value("fromUnit").toObject().value("symbol").toString();
}

TEST(CliConvertConverters, StoreKeepsUnitsAcrossRuns) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList store{"--store", dir.path()};
    EXPECT_EQ(fromSymbol(convert(QStringList{"length"} + store + QStringList{"from:mi"})), "mi");
    // This run has no action, so the mile can come only from what the run before stored.
    const QJsonObject state = stateOf(convert(QStringList{"length"} + store));
    EXPECT_EQ(state.value("fromUnit").toObject().value("name").toString(), "Mile");
    EXPECT_EQ(state.value("toUnit").toObject().value("symbol").toString(), "m");
    EXPECT_EQ(state.value("input").toString(), "0");  // values are not remembered

    // The area converter shares the key: its pick sends length back to its default.
    EXPECT_EQ(fromSymbol(convert(QStringList{"area"} + store + QStringList{"from:ac"})), "ac");
    // "ac" is no unit of length, so this run falls back to km.
    EXPECT_EQ(fromSymbol(convert(QStringList{"length"} + store)), "km");
    // The length run in between only read the store: had it saved its fallback km, the area
    // converter would no longer find "ac" here.
    EXPECT_EQ(fromSymbol(convert(QStringList{"area"} + store)), "ac");
}

// Valid JSON nested far deeper than any document is a damaged file: the run
// recovers the backup's units instead of overflowing its stack.
TEST(CliConvertConverters, DeeplyNestedStoreIsRecoveredFromTheBackup) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const int depth = 100000;
    QFile data(dir.filePath("numbrix.gs"));
    ASSERT_TRUE(data.open(QIODevice::WriteOnly));
    // The brackets are balanced, so only the depth of 100000 makes this document unusual, not its
    // syntax.
    data.write("{\"x\":" + QByteArray(depth, '[') + QByteArray(depth, ']') + "}");
    // Closing flushes QFile's buffer, so the process started below reads the complete file.
    data.close();
    QFile backup(dir.filePath("numbrix.bak"));
    ASSERT_TRUE(backup.open(QIODevice::WriteOnly));
    // Miles differ from the default km, so seeing "mi" below proves that the backup was read and
    // not just the defaults.
    backup.write(R"({"fromUnit":"mi"})");
    backup.close();

    const CliResult result = convert({"length", "--store", dir.path(), "--", "key:1"});
    ASSERT_FALSE(result.crashed) << result.errText().toStdString();
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(fromSymbol(result), "mi");
    // Recovery is reported on stderr, yet the run counts as a success with code 0.
    EXPECT_TRUE(result.errText().contains("Corrupted box, recovering backup file"));
}

TEST(CliConvertConverters, WithoutAStoreEveryRunStartsAtTheDefaults) {
    // Weeks differ from the default hours, so anything remembered from this run would show in the
    // next one.
    EXPECT_EQ(fromSymbol(convert({"time", "from:wk"})), "wk");
    EXPECT_EQ(fromSymbol(convert({"time"})), "h");
}

}  // namespace
}  // namespace numbrix::testing
