// SPDX-License-Identifier: MIT
// What the two files hold after a series of writes.
#include "store_test_support.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace numbrix::test {
namespace {

using Writes = std::vector<std::pair<std::string, std::string>>;

// One row of the table: the steps are replayed into an empty folder, and both files must then
// match the expected text byte for byte, so key order, spacing and escaping all count.
struct FormatCase {
    const char* name;
    std::vector<Writes> steps;  // each step's writes share one event-loop step
    std::string expected;       // the bytes of both files afterwards
};

// The expected bytes of the °C value are split into two literals because a C straight after \xB0
// would be read as another hex digit of the same escape.
const FormatCase kFormatCases[] = {
    {"NothingWritten", {}, "{}"},
    {"KeysKeepFirstInsertionOrder",
     {{{"toUnit", "ha"}, {"fromUnit", "km"}}, {{"massToUnit", "g"}}},
     R"({"toUnit":"ha","fromUnit":"km","massToUnit":"g"})"},
    {"OverwriteKeepsThePlace",
     {{{"a", "1"}, {"b", "2"}, {"c", "3"}}, {{"a", "4"}}},
     R"({"a":"4","b":"2","c":"3"})"},
    {"LastWriteOfAStepWins", {{{"fromUnit", "km"}, {"fromUnit", "m"}}}, R"({"fromUnit":"m"})"},
    {"ShorterValueLeavesNoTail",
     {{{"fromUnit", "a rather long value"}, {"toUnit", "ha"}}, {{"fromUnit", "m"}}},
     R"({"fromUnit":"m","toUnit":"ha"})"},
    {"NonAsciiStaysUtf8",
     {{{"massFromUnit", "°C"}, {"fromUnit", "km²"}, {"µ", "€"}}},
     "{\"massFromUnit\":\"\xC2\xB0"
     "C\",\"fromUnit\":\"km\xC2\xB2\",\"\xC2\xB5\":\"\xE2\x82\xAC\"}"},
    {"QuotesAndControlsAreEscaped",
     {{{"say \"hi\"", "back\\slash\ttab\n"}}},
     R"({"say \"hi\"":"back\\slash\ttab\n"})"},
    {"EmptyKeyAndValue", {{{"", ""}}}, R"({"":""})"},
};

class SettingsFormatTest : public ::testing::TestWithParam<FormatCase> {};

// Runs the steps with one store, or with a new store for every step (the
// document then comes back from the file each time).
void runSteps(const QString& folder, const std::vector<Writes>& steps, bool restartEachStep) {
    // With no steps this is the only store opened, so opening alone has to produce the {} that
    // NothingWritten expects.
    auto store = openedStore(folder);
    for (const Writes& step : steps) {
        if (restartEachStep) {
            // The new store is opened before the assignment destroys the old one, so the two exist
            // side by side for a moment.
            store = openedStore(folder);
        }
        for (const auto& [key, value] : step) {
            store->write(QString::fromStdString(key), QString::fromStdString(value));
        }
        // Settling comes after the inner loop so that the writes of a step stay together; inside
        // it, LastWriteOfAStepWins would no longer put both writes into one step.
        settle(*store);
    }
}

TEST_P(SettingsFormatTest, BothFilesHoldTheCompactDocument) {
    const FormatCase& c = GetParam();
    // Both passes expect the same bytes, so key order has to survive being read back from the file
    // as well as staying in memory.
    for (const bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "new store per step" : "one store");
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        runSteps(folder.path(), c.steps, restart);

        EXPECT_EQ(readBytes(folder.filePath("numbrix.gs")), c.expected);
        EXPECT_EQ(readBytes(folder.filePath("numbrix.bak")), c.expected);

        // The file reads back to the values last written.
        std::map<std::string, std::string> last;
        // Replaying the writes into a map leaves the last value of each key:
        // OverwriteKeepsThePlace ends with a=4, b=2 and c=3.
        for (const Writes& step : c.steps) {
            for (const auto& [key, value] : step) {
                last[key] = value;
            }
        }
        // A fresh store has to load the file, so these reads don't come from the memory of the
        // store that wrote it.
        auto reopened = openedStore(folder.path());
        for (const auto& [key, value] : last) {
            EXPECT_EQ(reopened->read(QString::fromStdString(key)), QString::fromStdString(value));
        }
    }
}

// The row's name becomes part of the test name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Documents, SettingsFormatTest, ::testing::ValuesIn(kFormatCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The application stores texts only, but a file may hold other values: they
// read as absent and survive rewrites untouched.
TEST(SettingsValuesTest, NonTextValuesReadAsAbsentAndAreKept) {
    QTemporaryDir folder;
    const std::string stored = R"({"n":1.5,"list":[1,"a"],"none":null,"s":"x","o":{"k":"v"}})";
    writeBytes(folder.filePath("numbrix.gs"), stored);
    auto store = openedStore(folder.path());

    for (const char* key : {"n", "list", "none", "o", "missing"}) {
        EXPECT_EQ(store->read(key), std::nullopt) << key;
    }
    EXPECT_EQ(store->read("s"), QString("x"));

    // Writing a text over the number replaces it in its old place, while the list, the null and
    // the object next to it must come through the rewrite unchanged.
    store->write("n", "now a text");
    settle(*store);
    EXPECT_EQ(readBytes(folder.filePath("numbrix.gs")),
              R"({"n":"now a text","list":[1,"a"],"none":null,"s":"x","o":{"k":"v"}})");
}

TEST(SettingsValuesTest, StoreNameNamesBothFiles) {
    QTemporaryDir folder;
    // The store is built directly to pass its second argument, so the test has to open it and wait
    // itself.
    SettingsStore store(folder.path(), "other");
    store.open();
    ASSERT_TRUE(store.waitUntilOpen(10000));
    store.write("k", "v");
    settle(store);
    EXPECT_EQ(store.dataFilePath(), folder.filePath("other.gs"));
    EXPECT_EQ(readBytes(folder.filePath("other.gs")), R"({"k":"v"})");
    EXPECT_EQ(readBytes(folder.filePath("other.bak")), R"({"k":"v"})");
    // The default name must not appear next to the chosen one.
    EXPECT_FALSE(readBytes(folder.filePath("numbrix.gs")).has_value());
}

}  // namespace
}  // namespace numbrix::test
