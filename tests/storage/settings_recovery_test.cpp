// SPDX-License-Identifier: MIT
// Opening: first start, damaged data files and the backup they fall back on.
#include "store_test_support.h"

#include <QDir>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace numbrix::test {
namespace {

// Opens a store on chosen pairs of data and backup files and checks what is left: the same
// document in both files, the matching values in memory and the right log lines. A table covers
// the combinations of missing, empty, damaged and good files, and its test flushes without writing
// anything, so the result comes from opening alone. The follow-up tests go one step further, with
// writes on top of a recovered document and temporary files left in the folder.
const QString kCorrupted = QStringLiteral("Corrupted box, recovering backup file");
const QString kCannotRecover = QStringLiteral("Can not recover Corrupted box");

const std::string kData = R"({"fromUnit":"km","toUnit":"m"})";
// Shares fromUnit with kData under another value and has a key of its own, so a mix of the two
// documents would not pass for either.
const std::string kBackup = R"({"fromUnit":"mi","massToUnit":"°C"})";
const std::string kGarbage = "not json at all";

struct RecoveryCase {
    const char* name;
    std::optional<std::string> data;    // nothing: no data file
    std::optional<std::string> backup;  // nothing: no backup file
    std::string expected;               // the document, as both files hold it afterwards
    int corruptedLines;
    int cannotRecoverLines;
};

// Empty data counts as a first start, with no log line, unless the backup holds a document with
// keys. Damaged data logs one line, and a second if the backup has content that is neither an
// object nor null: [] gives 1 and 1, null gives 1 and 0. In OldTailAfterDocument a complete
// document is followed by m"}, as when a shorter text overwrites a longer one without cutting the
// file. The two byte cases put invalid UTF-8 inside a string and a stray byte outside one.
const RecoveryCase kRecoveryCases[] = {
    {"FirstStart", std::nullopt, std::nullopt, "{}", 0, 0},
    {"EmptyDataNoBackup", "", std::nullopt, "{}", 0, 0},
    {"EmptyDataEmptyBackup", "", "", "{}", 0, 0},
    {"EmptyDataEmptyObjectBackup", "", "{}", "{}", 0, 0},
    // A data file emptied by a crash mid-rewrite must not wipe a good backup.
    {"EmptyDataGoodBackupIsTorn", "", kBackup, kBackup, 1, 0},
    {"EmptyDataBadBackup", "", kGarbage, "{}", 0, 0},
    {"GoodData", kData, kBackup, kData, 0, 0},
    {"GoodDataNoBackup", kData, std::nullopt, kData, 0, 0},
    {"GoodDataBadBackup", kData, kGarbage, kData, 0, 0},
    {"TruncatedData", R"({"fromUnit":"k)", kBackup, kBackup, 1, 0},
    {"OldTailAfterDocument", kData + "m\"}", kBackup, kBackup, 1, 0},
    {"InvalidUtf8", "{\"fromUnit\":\"\xFF\xFE\"}", kBackup, kBackup, 1, 0},
    {"BareNonAsciiByte", "{\"fromUnit\":\"km\"\xC2}", kBackup, kBackup, 1, 0},
    {"DataIsArray", R"(["km"])", kBackup, kBackup, 1, 0},
    {"DataIsNull", "null", kBackup, kBackup, 1, 0},
    {"DataIsText", R"("km")", kBackup, kBackup, 1, 0},
    {"BadDataNoBackup", kGarbage, std::nullopt, "{}", 1, 0},
    {"BadDataEmptyBackup", kGarbage, "", "{}", 1, 0},
    {"BadDataNullBackup", kGarbage, "null", "{}", 1, 0},
    {"BadDataBadBackup", kGarbage, "{\"fromUnit\":", "{}", 1, 1},
    {"BadDataArrayBackup", kGarbage, "[]", "{}", 1, 1},
};

class SettingsRecoveryTest : public ::testing::TestWithParam<RecoveryCase> {};

TEST_P(SettingsRecoveryTest, OpeningLeavesOneGoodDocumentInBothFiles) {
    const RecoveryCase& c = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString dataPath = folder.filePath("numbrix.gs");
    const QString backupPath = folder.filePath("numbrix.bak");
    if (c.data) {
        writeBytes(dataPath, *c.data);
    }
    if (c.backup) {
        writeBytes(backupPath, *c.backup);
    }

    LogCapture log;
    auto store = openedStore(folder.path());
    // Waits for the rewrite that opening brings about, without which the files could still hold
    // their old content.
    store->flush();

    EXPECT_TRUE(store->isPersistent());
    EXPECT_EQ(readBytes(dataPath), c.expected);
    // Holds for good data too: a missing, outdated or damaged backup is replaced by the data
    // file's document.
    EXPECT_EQ(readBytes(backupPath), c.expected);
    EXPECT_EQ(log.count(kCorrupted), c.corruptedLines);
    EXPECT_EQ(log.count(kCannotRecover), c.cannotRecoverLines);

    // Needs a name of its own, because items() refers to the document and would outlive a
    // temporary. The values must be strings, or get<std::string>() throws.
    const auto expected = nlohmann::ordered_json::parse(c.expected);
    for (const auto& [key, value] : expected.items()) {
        EXPECT_EQ(store->read(QString::fromStdString(key)),
                  QString::fromStdString(value.get<std::string>()));
    }
    // Covers the {} cases, where the loop above has nothing to check.
    EXPECT_EQ(store->read("fromUnit").has_value(), expected.contains("fromUnit"));
}

INSTANTIATE_TEST_SUITE_P(Files, SettingsRecoveryTest, ::testing::ValuesIn(kRecoveryCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A recovered document must keep working: the next write goes on top of it.
TEST(SettingsRecoveryFollowUpTest, WritesAfterRecoveryExtendTheRecoveredDocument) {
    QTemporaryDir folder;
    writeBytes(folder.filePath("numbrix.gs"), R"({"fromUnit":"k)");
    writeBytes(folder.filePath("numbrix.bak"), kBackup);
    auto store = openedStore(folder.path());
    store->write("fromUnit", "ha");
    store->write("timeToUnit", "min");
    settle(*store);
    // The key that was already there keeps its place and changes from mi to ha, massToUnit comes
    // from the backup, and the new key goes last.
    const std::string expected = R"({"fromUnit":"ha","massToUnit":"°C","timeToUnit":"min"})";
    EXPECT_EQ(readBytes(folder.filePath("numbrix.gs")), expected);
    EXPECT_EQ(readBytes(folder.filePath("numbrix.bak")), expected);
}

// Temporary files of backup steps that a crash cut short do not pile up.
TEST(SettingsRecoveryFollowUpTest, LeftoverTemporaryFilesAreRemoved) {
    QTemporaryDir folder;
    writeBytes(folder.filePath("numbrix.gs"), kData);
    writeBytes(folder.filePath("numbrix.bak.tmp-a1b2c3"), "{\"half");
    writeBytes(folder.filePath("unrelated.tmp-a1b2c3"), "x");
    auto store = openedStore(folder.path());
    store->flush();
    const QStringList left = QDir(folder.path()).entryList(QDir::Files, QDir::Name);
    // The unrelated file has the same ending but not the store's file name in front, so it must
    // stay. The backup is listed because opening created it.
    EXPECT_EQ(left, QStringList({"numbrix.bak", "numbrix.gs", "unrelated.tmp-a1b2c3"}));
}

// A rewrite cut short by a crash leaves the data file's temporary file too.
TEST(SettingsRecoveryFollowUpTest, LeftoverDataTemporaryFilesAreRemoved) {
    QTemporaryDir folder;
    writeBytes(folder.filePath("numbrix.gs"), kData);
    writeBytes(folder.filePath("numbrix.gs.tmp-d4e5f6"), "{\"fromUnit\":\"half");
    auto store = openedStore(folder.path());
    // This test also makes a rewrite, so it checks the folder after opening and writing together.
    store->write("toUnit", "cm");
    settle(*store);
    const QStringList left = QDir(folder.path()).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(left, QStringList({"numbrix.bak", "numbrix.gs"}));
    // The value km comes from the data file; nothing is taken from the half-written temporary one.
    EXPECT_EQ(readBytes(folder.filePath("numbrix.gs")), R"({"fromUnit":"km","toUnit":"cm"})");
}

}  // namespace
}  // namespace numbrix::test
