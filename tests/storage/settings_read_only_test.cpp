// SPDX-License-Identifier: MIT
// Files that can be read but not written (a read-only disk, folder or data
// file, a folder where the data file should be): the store gives back what
// they hold, keeps changes in memory, says so once, and changes nothing on
// disk.
#include "store_child_process.h"
#include "store_test_support.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace numbrix::test {
namespace {

// Runs the store where it cannot write, in three ways: a folder in place of the data file, a file
// system remounted read-only, and permission bits that stop an ordinary user. The first two use a
// store in this process, the last drives one in a child process by text commands. The pattern is
// the same: put the files in place, take away write access, open, read, change a key, then compare
// the files and folder listing with what was there before. Counting the log lines shows that the
// memory-only message came once and that nothing unexpected was logged.
const QString kMemoryOnly = QStringLiteral("Settings are kept in memory only:");
const QString kCorrupted = QStringLiteral("Corrupted box, recovering backup file");

const std::string kStored = R"({"fromUnit":"mi","massToUnit":"°C"})";
// Differs from kStored in fromUnit, so the value read tells which file was used: mi for the data
// file, ft for the backup.
const std::string kBackup = R"({"fromUnit":"ft"})";

// Compares just the start of a line, so whatever follows the colon in the memory-only message does
// not matter.
int countStartingWith(const QStringList& lines, const QString& start) {
    int count = 0;
    for (const QString& line : lines) {
        count += line.startsWith(start) ? 1 : 0;
    }
    return count;
}

// Folders and hidden entries count too, so a stray file with a leading dot would show up. Sorting
// by name lets two listings be compared directly.
QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                  QDir::Name);
}

// Changes a key in three separate steps: each must show at once, none may
// reach the disk, and none may say anything more.
void changeThreeTimes(SettingsStore& store) {
    // None of these units is stored in the files, so a read cannot pass by returning the old
    // value.
    for (const char* unit : {"km", "m", "cm"}) {
        store.write("fromUnit", unit);
        settle(store);
        EXPECT_EQ(store.read("fromUnit"), QString(unit));
    }
}

TEST(SettingsReadOnlyTest, DataFileThatIsAFolderFallsBackOnTheBackup) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkpath("numbrix.gs"));
    writeBytes(folder.filePath("numbrix.bak"), kStored);

    LogCapture log;
    auto store = openedStore(folder.path());
    EXPECT_FALSE(store->isPersistent());
    EXPECT_EQ(store->read("fromUnit"), QString("mi"));
    EXPECT_EQ(store->read("massToUnit"), QString("°C"));
    changeThreeTimes(*store);

    EXPECT_EQ(readBytes(folder.filePath("numbrix.bak")), kStored);
    EXPECT_EQ(entriesOf(folder.path()), QStringList({"numbrix.bak", "numbrix.gs"}));
    const QStringList lines = log.lines();
    // One line in all also means that the folder is not reported as a corrupted data file.
    EXPECT_EQ(lines.size(), 1) << lines.join('\n').toStdString();
    EXPECT_EQ(countStartingWith(lines, kMemoryOnly), 1);
}

struct ReadOnlyDiskCase {
    const char* name;
    std::optional<std::string> data;    // nothing: no data file
    std::optional<std::string> backup;  // nothing: no backup file
    std::optional<QString> fromUnit;    // what the store reads
    int corruptedLines;
};

// A missing data file and an empty one are different cases: both fall back on the backup and read
// ft, but only the empty one is logged as corrupted.
const ReadOnlyDiskCase kReadOnlyDiskCases[] = {
    {"DataFile", kStored, std::nullopt, QString("mi"), 0},
    {"DataFileAndBackup", kStored, kBackup, QString("mi"), 0},
    {"DamagedDataFile", "{\"fromUnit\":", kBackup, QString("ft"), 1},
    {"EmptyDataFile", "", kBackup, QString("ft"), 1},
    {"OnlyTheBackup", std::nullopt, kBackup, QString("ft"), 0},
    {"NothingStored", std::nullopt, std::nullopt, std::nullopt, 0},
};

class SettingsReadOnlyDiskTest : public ::testing::TestWithParam<ReadOnlyDiskCase> {};

TEST_P(SettingsReadOnlyDiskTest, ReadsTheFilesAndKeepsChangesInMemory) {
    const ReadOnlyDiskCase& c = GetParam();
    // A read-only mount stops root as well, which permission bits would not. Where the mount
    // cannot be made, the case is skipped rather than failed.
    ScopedTmpfs disk(1 << 20);
    if (!disk.mounted()) {
        GTEST_SKIP() << disk.reason().toStdString();
    }
    if (c.data) {
        writeBytes(disk.filePath("numbrix.gs"), *c.data);
    }
    if (c.backup) {
        writeBytes(disk.filePath("numbrix.bak"), *c.backup);
    }
    // The files have to be written before this point. The listing taken next is the reference:
    // with nothing stored, the store must not create a file either.
    ASSERT_TRUE(disk.remountReadOnly());
    const QStringList before = entriesOf(disk.path());

    LogCapture log;
    auto store = openedStore(disk.path());
    EXPECT_FALSE(store->isPersistent());
    EXPECT_EQ(store->read("fromUnit"), c.fromUnit);
    changeThreeTimes(*store);

    EXPECT_EQ(entriesOf(disk.path()), before);
    if (c.data) {
        EXPECT_EQ(readBytes(disk.filePath("numbrix.gs")), *c.data);
    }
    if (c.backup) {
        EXPECT_EQ(readBytes(disk.filePath("numbrix.bak")), *c.backup);
    }
    const QStringList lines = log.lines();
    EXPECT_EQ(countStartingWith(lines, kMemoryOnly), 1) << lines.join('\n').toStdString();
    EXPECT_EQ(lines.count(kCorrupted), c.corruptedLines);
    // For the damaged data file this makes two lines: one for the corruption and one for keeping
    // settings in memory.
    EXPECT_EQ(lines.size(), 1 + c.corruptedLines) << lines.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Files, SettingsReadOnlyDiskTest, ::testing::ValuesIn(kReadOnlyDiskCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Permissions stop a user who is not root, so the store runs in a process of
// its own: as the user "nobody" when the tests run as root.
struct OtherUserCase {
    const char* name;
    mode_t folderMode;
    mode_t dataMode;
};

// Both cases leave the files readable. In the first the data file refuses writing; in the second
// its owner may write to it, but no file can be created, renamed or removed in the folder.
const OtherUserCase kOtherUserCases[] = {
    {"ReadOnlyDataFile", 0755, 0444},
    {"ReadOnlyFolder", 0555, 0644},
};

class SettingsOtherUserTest : public ::testing::TestWithParam<OtherUserCase> {};

TEST_P(SettingsOtherUserTest, ReadsWhatItCanAndKeepsChangesInMemory) {
    const OtherUserCase& c = GetParam();
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    const QString folder = base.filePath("Documents");
    ASSERT_TRUE(QDir(base.path()).mkpath("Documents"));
    const QString dataPath = folder + "/numbrix.gs";
    const QString backupPath = folder + "/numbrix.bak";
    writeBytes(dataPath, kStored);
    writeBytes(backupPath, kStored);

    QStringList runAs;
    if (::geteuid() == 0) {
        const QString setpriv = QStandardPaths::findExecutable("setpriv");
        if (setpriv.isEmpty()) {
            GTEST_SKIP() << "running as root without setpriv to become another user";
        }
        constexpr uid_t kNobody = 65534;
        // The new user must own the files, so that the owner bits of the modes set below apply to
        // it. The base folder is included because a QTemporaryDir is open to its owner alone, and
        // the child has to pass through it.
        for (const QString& path : {base.path(), folder, dataPath, backupPath}) {
            ASSERT_EQ(::chown(path.toUtf8().constData(), kNobody, kNobody), 0);
        }
        ::chmod(base.path().toUtf8().constData(), 0755);
        runAs = {setpriv, "--reuid=65534", "--regid=65534", "--clear-groups"};
    }
    ASSERT_EQ(::chmod(dataPath.toUtf8().constData(), c.dataMode), 0);
    ASSERT_EQ(::chmod(folder.toUtf8().constData(), c.folderMode), 0);

    {
        // The inner block ends the child's use of the folder before the modes are put back and the
        // files compared.
        StoreChild child(folder, runAs);
        ASSERT_TRUE(child.started());
        EXPECT_EQ(child.command("persistent"), "persistent 0");
        EXPECT_EQ(child.command("read fromUnit"), "fromUnit=mi");
        EXPECT_EQ(child.command("read massToUnit"), "massToUnit=°C");
        for (const char* unit : {"km", "m"}) {
            EXPECT_EQ(child.command(std::string("write fromUnit ") + unit), "ok");
            EXPECT_EQ(child.command("read fromUnit"), std::string("fromUnit=") + unit);
        }
        // Starts at a value that fails the check below, should finish() not set it.
        int exitCode = -1;
        const QStringList lines = child.finish(exitCode);
        EXPECT_EQ(exitCode, 0);
        EXPECT_EQ(lines.size(), 1) << lines.join('\n').toStdString();
        EXPECT_EQ(countStartingWith(lines, kMemoryOnly), 1) << lines.join('\n').toStdString();
    }
    ::chmod(folder.toUtf8().constData(), 0755);
    EXPECT_EQ(readBytes(dataPath), kStored);
    EXPECT_EQ(readBytes(backupPath), kStored);
    EXPECT_EQ(entriesOf(folder), QStringList({"numbrix.bak", "numbrix.gs"}));
}

INSTANTIATE_TEST_SUITE_P(Files, SettingsOtherUserTest, ::testing::ValuesIn(kOtherUserCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace numbrix::test
