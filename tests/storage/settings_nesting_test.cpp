// SPDX-License-Identifier: MIT
// Files that are valid JSON but nested far deeper than any document: opening
// must treat them as damaged, without a stack that grows with their depth.
#include "storage/settings_codec.h"
#include "store_test_support.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace numbrix::test {
namespace {

// Checks the nesting limit twice: on the codec alone, then through a store that opens files in a
// temporary folder. Small builders make the JSON text, so a case can sit exactly at
// kMaxSettingsNesting or one level past it. The store test puts the files in place and starts
// capturing the log before it opens the store, then writes one more key and compares both files
// with the expected document. The log counts tell a damaged data file from one whose backup was no
// use either.
const QString kCorrupted = QStringLiteral("Corrupted box, recovering backup file");
const QString kCannotRecover = QStringLiteral("Can not recover Corrupted box");

// {"x":[[...]]} with `levels` levels in all, the object included.
std::string nestedArrays(int levels) {
    // The object takes one level, so levels = 3 leaves two arrays: {"x":[[]]}. Keep levels at 1 or
    // more: 0 would turn -1 into a huge unsigned length.
    const auto inner = static_cast<std::size_t>(levels - 1);
    return "{\"x\":" + std::string(inner, '[') + std::string(inner, ']') + "}";
}

// {"x":{"x":...{"x":"km"}...}} with `levels` objects.
std::string nestedObjects(int levels) {
    std::string text;
    for (int i = 0; i < levels; ++i) {
        text += "{\"x\":";
    }
    text += "\"km\"";
    // For levels = 2 the result is {"x":{"x":"km"}}.
    text += std::string(static_cast<std::size_t>(levels), '}');
    return text;
}

// {"x":[[],[],...]}: many values, three levels.
std::string wideArray(int count) {
    std::string text = "{\"x\":[";
    for (int i = 0; i < count; ++i) {
        text += i == 0 ? "[]" : ",[]";
    }
    return text + "]}";
}

TEST(SettingsNestingCodecTest, RefusesTextsNestedDeeperThanTheLimit) {
    // Depth has to be followed through the whole text. The wide array opens over 100000 brackets
    // but stays at three levels, while the last case starts shallow: substr(1) drops the inner
    // opening brace, giving {"a":[],"x":[[ and so on.
    const struct {
        const char* name;
        std::string text;
        bool accepted;
    } cases[] = {
        {"arrays at the limit", nestedArrays(kMaxSettingsNesting), true},
        {"arrays one deeper", nestedArrays(kMaxSettingsNesting + 1), false},
        {"objects at the limit", nestedObjects(kMaxSettingsNesting), true},
        {"objects one deeper", nestedObjects(kMaxSettingsNesting + 1), false},
        {"deep but unterminated", std::string(1000000, '['), false},
        {"wide, not deep", wideArray(100000), true},
        {"many siblings", "{\"a\":[[[]],[[]],[[]]],\"b\":{\"c\":{}}}", true},
        {"deep after a shallow part", "{\"a\":[]," + nestedArrays(100000).substr(1), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto value = decodeSettings(c.text);
        ASSERT_EQ(value.has_value(), c.accepted);
        if (value) {
            // A byte comparison works here because the accepted texts hold no spaces.
            EXPECT_EQ(encodeSettings(*value), c.text);
        }
    }
}

struct NestingCase {
    const char* name;
    std::string data;
    std::optional<std::string> backup;
    // Leaves out toUnit, which the test writes after opening: {} here ends up as {"toUnit":"m"} on
    // disk.
    std::string expected;  // both files afterwards
    int corruptedLines;
    int cannotRecoverLines;
};

const std::string kBackup = R"({"fromUnit":"mi"})";

// Uses kBackup, so that constant must stay defined above: both are built at start-up in the order
// they appear.
const NestingCase kNestingCases[] = {
    {"DeepArraysRecoverTheBackup", nestedArrays(100000), kBackup, kBackup, 1, 0},
    {"DeepObjectsRecoverTheBackup", nestedObjects(100000), kBackup, kBackup, 1, 0},
    {"DeepDataNoBackup", nestedArrays(100000), std::nullopt, "{}", 1, 0},
    {"OneLevelTooDeep", nestedArrays(kMaxSettingsNesting + 1), kBackup, kBackup, 1, 0},
    {"AtTheLimitIsKept", nestedArrays(kMaxSettingsNesting), kBackup,
     nestedArrays(kMaxSettingsNesting), 0, 0},
    {"DeepBackupIsNotUsed", "not json", nestedObjects(100000), "{}", 1, 1},
};

class SettingsNestingTest : public ::testing::TestWithParam<NestingCase> {};

TEST_P(SettingsNestingTest, OpeningTreatsTooDeepAsDamaged) {
    const NestingCase& c = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    writeBytes(folder.filePath("numbrix.gs"), c.data);
    if (c.backup) {
        writeBytes(folder.filePath("numbrix.bak"), *c.backup);
    }

    LogCapture log;
    auto store = openedStore(folder.path());
    store->write("toUnit", "m");
    settle(*store);

    EXPECT_TRUE(store->isPersistent());
    EXPECT_EQ(log.count(kCorrupted), c.corruptedLines);
    EXPECT_EQ(log.count(kCannotRecover), c.cannotRecoverLines);
    // An ordered document puts the new key last, so kBackup becomes {"fromUnit":"mi","toUnit":"m"}
    // and the bytes can be compared.
    auto expected = nlohmann::ordered_json::parse(c.expected);
    expected["toUnit"] = "m";
    EXPECT_EQ(readBytes(folder.filePath("numbrix.gs")), encodeSettings(expected));
    EXPECT_EQ(readBytes(folder.filePath("numbrix.bak")), encodeSettings(expected));
    EXPECT_EQ(store->read("fromUnit").has_value(), expected.contains("fromUnit"));
}

INSTANTIATE_TEST_SUITE_P(Files, SettingsNestingTest, ::testing::ValuesIn(kNestingCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace numbrix::test
