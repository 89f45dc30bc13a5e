// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "support/cli_runner.h"

namespace numbrix::testing {
namespace {

// Drives the currency, GST, BMI and discount tools through "convert" and compares chosen fields of
// the JSON state. Each table row goes through runTable, which starts the program, parses its
// output with stateOf and passes it to expectFields. Amounts are spelled out by keys, one action
// per character. Unknown actions and units are checked apart, by exit code and message.
struct ConvertCase {
    QStringList args;      // after "convert"
    const char* expected;  // JSON object: the fields to compare, others ignored
};

// A parse error is reported together with the raw output and leaves an empty object, so the field
// checks that follow fail too.
QJsonObject stateOf(const CliResult& result) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(result.out, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << result.outText().toStdString();
    return document.object();
}

void expectFields(const QJsonObject& actual, const char* expected) {
    const QJsonObject wanted = QJsonDocument::fromJson(expected).object();
    // A mistyped expectation parses to an empty object, and the loop below would then pass without
    // comparing anything.
    ASSERT_FALSE(wanted.isEmpty()) << "bad expectation " << expected;
    // Walks the expected fields only. A field missing from the output is undefined and so unequal,
    // numbers get no tolerance, and an array such as "rows" must match in full.
    for (auto it = wanted.begin(); it != wanted.end(); ++it) {
        EXPECT_EQ(actual.value(it.key()), it.value())
            << it.key().toStdString() << " in "
            << QJsonDocument(actual).toJson(QJsonDocument::Compact).toStdString();
    }
}

// A crash ends the whole table, because ASSERT returns from this function; other failures let the
// next case run.
void runTable(const std::vector<ConvertCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliResult result = runCli(QStringList{"convert"} + c.args);
        ASSERT_FALSE(result.crashed);
        EXPECT_EQ(result.exitCode, 0) << result.errText().toStdString();
        expectFields(stateOf(result), c.expected);
    }
}

// "12.5" becomes key:1, key:2, key:., key:5, since an action with two characters, such as key:12,
// is refused.
QStringList keys(const QString& typed) {
    QStringList actions;
    for (QChar key : typed) {
        actions.append(QStringLiteral("key:") + key);
    }
    return actions;
}

TEST(CliConvertCurrency, ConvertsBetweenRowsAsTheScreenShows) {
    // The typed row shows its text as entered and the others are worked out from it with four
    // decimals: 100 BDT / 65.2695 gives 1.5321 AUD. The first digit replaces the starting 1, so
    // typing 1 gives "1" and not "11". The filter ignores case, as "kr" finds KRW and PKR, and
    // looks beyond the code, as it also finds DKK.
    const std::vector<ConvertCase> cases{
        {{"currency"},
         R"({"input":"1","activeRow":0,"rows":[
             {"code":"AUD","symbol":"$","name":"Australian Dollar","amount":"1"},
             {"code":"BDT","symbol":"\u09f3","name":"Bangladeshi Taka","amount":"65.2695"},
             {"code":"BRL","symbol":"R$","name":"Brazilian Real","amount":"2.9641"}]})"},
        {QStringList{"currency", "currency:0:USD", "currency:1:INR", "currency:2:EUR"} + keys("1"),
         R"({"rows":[
             {"code":"USD","symbol":"$","name":"United States Dollar","amount":"1"},
             {"code":"INR","symbol":"\u20b9","name":"Indian Rupee","amount":"92.1700"},
             {"code":"EUR","symbol":"\u20ac","name":"Euro","amount":"0.8600"}]})"},
        {QStringList{"currency", "row:1"} + keys("100"),
         R"({"input":"100","activeRow":1,"rows":[
             {"code":"AUD","symbol":"$","name":"Australian Dollar","amount":"1.5321"},
             {"code":"BDT","symbol":"\u09f3","name":"Bangladeshi Taka","amount":"100"},
             {"code":"BRL","symbol":"R$","name":"Brazilian Real","amount":"4.5413"}]})"},
        // The copied amount holds a point, so "." does nothing; "5" replaces it.
        {{"currency", "row:1", "key:.", "key:5"}, R"({"input":"5"})"},
        {{"currency", "clear", "key:."}, R"({"input":"0."})"},
        {{"currency", "key:7", "back", "key:0"}, R"({"input":"0"})"},
        {{"currency", "filter:kr"}, R"({"pickerList":["DKK","NOK","PKR","KRW","SEK"]})"},
        {{"currency", "filter:zz"}, R"({"pickerList":[]})"},
        {{"currency", "currency:0:KWD", "currency:1:OMR", "currency:2:AED"},
         R"({"rows":[
             {"code":"KWD","symbol":"\u062f.\u0643","name":"Kuwaiti Dinar","amount":"1"},
             {"code":"OMR","symbol":"\u0631.\u0639.","name":"Omani Rial","amount":"1.2258"},
             {"code":"AED","symbol":"\u062f.\u0625","name":"UAE Dirham","amount":"11.8387"}]})"},
    };
    runTable(cases);
}

TEST(CliConvertCurrency, PickerRefusesACurrencyShownInAnotherRow) {
    // BDT already stands in row 1. The refusal is only a message on stderr: the run succeeds, row
    // 0 stays on AUD and the following key still counts.
    const CliResult result = runCli({"convert", "currency", "currency:0:BDT", "key:5"});
    ASSERT_FALSE(result.crashed);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.errText().contains("refused")) << result.errText().toStdString();
    // 5 × 65.2695 would be 326.3475; the expected 326.3473 shows that amounts come from the
    // unrounded rate, not from the text on display.
    expectFields(stateOf(result), R"({"input":"5","rows":[
        {"code":"AUD","symbol":"$","name":"Australian Dollar","amount":"5"},
        {"code":"BDT","symbol":"\u09f3","name":"Bangladeshi Taka","amount":"326.3473"},
        {"code":"BRL","symbol":"R$","name":"Brazilian Real","amount":"14.8204"}]})");
}

TEST(CliConvertGst, TaxOnTopAndItsHalf) {
    // The tax is added to the amount and then halved: 1000 at 18 % gives 1180 and 180 / 2 = 90.
    // Texts keep their decimals, so 99.99 at 5 % has a tax of 4.9995 and a half of 2.49975.
    // Clearing empties the amount but keeps the chosen rate.
    const std::vector<ConvertCase> cases{
        {{"gst"},
         R"({"amount":"0","rate":5,"total":0,"halfGst":0,"totalText":"0","halfGstText":"0"})"},
        {QStringList{"gst"} + keys("1000") + QStringList{"rate:18"},
         R"({"amount":"1000","rate":18,"total":1180,"halfGst":90,
             "totalText":"1,180","halfGstText":"90"})"},
        {QStringList{"gst"} + keys("99.99"), R"({"totalText":"104.9895","halfGstText":"2.49975"})"},
        {QStringList{"gst"} + keys("..5"), R"({"amount":"0.5"})"},
        {QStringList{"gst", "rate:28"} + keys("250") + QStringList{"clear"},
         R"({"amount":"0","rate":28,"total":0,"halfGstText":"0"})"},
        {QStringList{"gst"} + keys("1234567") + QStringList{"rate:3"},
         R"({"totalText":"1,271,604.01","halfGstText":"18,518.505"})"},
    };
    runTable(cases);
}

TEST(CliConvertBmi, IndexCategoryAndUnits) {
    // The index is kilograms over metres squared, worked out on "go": 70 / 1.75² = 22.86, shown as
    // 22.9. 72.25 / 1.7² is 25 on paper but lands just above it in doubles, hence the long
    // literal. A unit change rewrites the typed value with one decimal and later changes start
    // from that text: 170 cm becomes 5.6 ft, which goes back as 170.7 cm.
    const std::vector<ConvertCase> cases{
        {{"bmi"},
         R"({"weight":"0","height":"0","activeRow":0,"bmi":0,"bmiText":"0.0",
             "category":"Underweight","weightUnit":"kg","heightUnit":"cm"})"},
        {QStringList{"bmi"} + keys("70") + QStringList{"row:1"} + keys("175") + QStringList{"go"},
         R"({"bmiText":"22.9","category":"Normal","activeRow":1})"},
        {QStringList{"bmi", "weight:lb", "height:in"} + keys("154") + QStringList{"row:1"} +
             keys("69") + QStringList{"go"},
         R"({"bmiText":"22.7","category":"Normal","weightUnit":"lb","heightUnit":"in"})"},
        {QStringList{"bmi"} + keys("72.25") + QStringList{"row:1"} + keys("170") +
             QStringList{"go"},
         R"({"bmi":25.000000000000004,"bmiText":"25.0","category":"Overweight"})"},
        {QStringList{"bmi", "row:1"} + keys("170") + QStringList{"height:ft"},
         R"({"height":"5.6","heightUnit":"ft"})"},
        {QStringList{"bmi", "row:1"} + keys("170") + QStringList{"height:ft", "height:cm"},
         R"({"height":"170.7"})"},
        {QStringList{"bmi"} + keys("72") + QStringList{"weight:lb"}, R"({"weight":"158.7"})"},
        // A zero height leaves the previous index; clear resets it.
        {QStringList{"bmi"} + keys("50") + QStringList{"row:1"} + keys("180") +
             QStringList{"go", "back", "back", "back", "go"},
         R"({"height":"0","bmiText":"15.4"})"},
        {QStringList{"bmi"} + keys("50") + QStringList{"row:1"} + keys("180") +
             QStringList{"go", "clear", "go"},
         R"({"bmiText":"0.0","category":"Underweight","activeRow":1})"},
    };
    runTable(cases);
}

TEST(CliConvertDiscount, WholeNumberResults) {
    // Only the texts are rounded, each on its own: 87.5 and 12.5 show as 88 and 13, which add up
    // to 101. A discount above 100 % is not capped and gives a negative price. "1.." is kept as
    // typed but counts as 0.
    const std::vector<ConvertCase> cases{
        {QStringList{"discount"} + keys("999") + QStringList{"row:1"} + keys("15"),
         R"({"price":"999","discount":"15","activeRow":1,
             "finalPriceText":"849","savingText":"150"})"},
        {QStringList{"discount"} + keys("100") + QStringList{"row:1"} + keys("12.5"),
         R"({"finalPrice":87.5,"saving":12.5,"finalPriceText":"88","savingText":"13"})"},
        {QStringList{"discount"} + keys("100") + QStringList{"row:1"} + keys("150"),
         R"({"finalPrice":-50,"finalPriceText":"-50","savingText":"150"})"},
        {QStringList{"discount"} + keys(".5"), R"({"price":".5"})"},
        {QStringList{"discount"} + keys("1..") + QStringList{"row:1"} + keys("10"),
         R"({"price":"1..","finalPriceText":"0","savingText":"0"})"},
    };
    runTable(cases);
}

TEST(CliConvertEveryday, UnknownActionsAndUnitsAreUsageErrors) {
    // An unknown code such as XYZ ends the run with exit code 2, unlike a known currency that
    // another row already shows. Rows count from 0, so row:3 is past the three currency rows and
    // row:2 past the two of BMI.
    const QStringList cases[]{
        {"currency", "currency:0:XYZ"},
        {"currency", "currency:3:EUR"},
        {"currency", "currency:0"},
        {"currency", "row:3"},
        {"currency", "key:A"},
        {"currency", "go"},
        {"gst", "rate:7"},
        {"gst", "rate:x"},
        {"gst", "row:1"},
        {"bmi", "weight:cm"},
        {"bmi", "height:kg"},
        {"bmi", "row:2"},
        {"bmi", "key:12"},
        {"discount", "go"},
        {"discount", "row:-1"},
        {"discount", "filter:x"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const CliResult result = runCli(QStringList{"convert"} + args);
        ASSERT_FALSE(result.crashed);
        EXPECT_EQ(result.exitCode, 2);
        // No output would also have no line break, so the next check asks for some text.
        EXPECT_EQ(result.errText().trimmed().count('\n'), 0) << result.errText().toStdString();
        EXPECT_FALSE(result.errText().trimmed().isEmpty());
    }
}

}  // namespace
}  // namespace numbrix::testing
