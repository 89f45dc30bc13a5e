// SPDX-License-Identifier: MIT
// A disk that fills while the files are rewritten: neither file may end worse
// than it was (each holds the old document or the new one), the failure is
// said once, and the change is stored once there is room again.
#include "storage/platform_file.h"
#include "store_test_support.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

namespace numbrix::test {
namespace {

const QString kNotWritten = QStringLiteral("Settings not written:");
const QString kBackupNotWritten = QStringLiteral("Settings backup not written:");

int countStartingWith(const QStringList& lines, const QString& start) {
    int count = 0;
    for (const QString& line : lines) {
        count += line.startsWith(start) ? 1 : 0;
    }
    return count;
}

QStringList temporaryFiles(const QString& folder) {
    return QDir(folder).entryList({"*.tmp-*"}, QDir::Files | QDir::Hidden);
}

// Lifts the write limit however the test ends.
struct WriteLimit {
    explicit WriteLimit(std::optional<std::uint64_t> bytes) {
        platform_file::testing::limitWrites(bytes);
    }
    ~WriteLimit() { platform_file::testing::limitWrites(std::nullopt); }
    WriteLimit(const WriteLimit&) = delete;
    WriteLimit& operator=(const WriteLimit&) = delete;
};

// The disk fills after each number of bytes a rewrite may reach: within the
// data file's new content, within the backup's, and not at all.
TEST(SettingsFullDiskTest, DiskFullAtAnyByteLeavesBothFilesWhole) {
    const std::string before = R"({"fromUnit":"km"})";
    const QString longUnit = QString(40, QChar(u'µ'));  // the document grows
    const std::string after = R"({"fromUnit":"km","toUnit":")" + longUnit.toStdString() + "\"}";
    const std::string later = after.substr(0, after.size() - 1) + R"(,"massFromUnit":"kg"})";
    const std::size_t total = 2 * after.size();  // the data file, then the backup

    for (std::size_t limit = 0; limit <= total; ++limit) {
        SCOPED_TRACE("disk full after " + std::to_string(limit) + " bytes");
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString dataPath = folder.filePath("numbrix.gs");
        const QString backupPath = folder.filePath("numbrix.bak");
        writeBytes(dataPath, before);
        writeBytes(backupPath, before);
        auto store = openedStore(folder.path());
        store->flush();

        LogCapture log;
        {
            WriteLimit full(limit);
            store->write("toUnit", longUnit);
            settle(*store);
        }
        const bool dataFits = limit >= after.size();
        const bool backupFits = limit >= total;
        EXPECT_EQ(readBytes(dataPath), dataFits ? after : before);
        EXPECT_EQ(readBytes(backupPath), backupFits ? after : before);
        EXPECT_EQ(countStartingWith(log.lines(), kNotWritten), dataFits ? 0 : 1);
        EXPECT_EQ(countStartingWith(log.lines(), kBackupNotWritten),
                  dataFits && !backupFits ? 1 : 0);
        EXPECT_TRUE(temporaryFiles(folder.path()).isEmpty());
        EXPECT_EQ(store->read("toUnit"), longUnit);

        // With room again, the next change carries the one that failed.
        store->write("massFromUnit", "kg");
        settle(*store);
        EXPECT_EQ(readBytes(dataPath), later);
        EXPECT_EQ(readBytes(backupPath), later);
        if (HasFailure()) {
            return;
        }
    }
}

// A disk that stays full through many changes says so once; once a rewrite
// has succeeded, a new failure is said again. The same goes for the backup.
TEST(SettingsFullDiskTest, EachFailureIsReportedOnce) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    auto store = openedStore(folder.path());
    store->flush();
    LogCapture log;
    auto stepWithLimit = [&](std::optional<std::uint64_t> bytes, int step) {
        WriteLimit limit(bytes);
        store->write("fromUnit", QString::number(step));
        settle(*store);
    };
    for (int step = 0; step < 5; ++step) {
        stepWithLimit(0, step);
    }
    EXPECT_EQ(countStartingWith(log.lines(), kNotWritten), 1);
    stepWithLimit(std::nullopt, 5);
    EXPECT_EQ(readBytes(folder.filePath("numbrix.gs")), R"({"fromUnit":"5"})");
    stepWithLimit(0, 6);
    EXPECT_EQ(countStartingWith(log.lines(), kNotWritten), 2);

    // Room for the data file only: the backup falls behind, said once.
    const std::size_t dataSize = std::string(R"({"fromUnit":"7"})").size();
    for (int step = 7; step < 10; ++step) {
        stepWithLimit(dataSize, step);
    }
    EXPECT_EQ(readBytes(folder.filePath("numbrix.gs")), R"({"fromUnit":"9"})");
    EXPECT_EQ(readBytes(folder.filePath("numbrix.bak")), R"({"fromUnit":"5"})");
    EXPECT_EQ(countStartingWith(log.lines(), kBackupNotWritten), 1);
    EXPECT_EQ(log.lines().size(), 3) << log.lines().join('\n').toStdString();

    // The next start brings the backup up to date.
    store.reset();
    auto reopened = openedStore(folder.path());
    reopened->flush();
    EXPECT_EQ(readBytes(folder.filePath("numbrix.bak")), R"({"fromUnit":"9"})");
}

// Fills a small real disk with one-page files; freeing them one by one gives
// every amount of room a rewrite may meet.
class FillerFiles {
public:
    explicit FillerFiles(const QString& folder) : folder_(folder) {
        const std::string page(4096, 'f');
        for (int i = 0;; ++i) {
            const std::string path = (folder_ + "/filler" + QString::number(i)).toStdString();
            const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            if (fd < 0) {
                break;
            }
            const bool whole =
                ::write(fd, page.data(), page.size()) == static_cast<ssize_t>(page.size());
            ::close(fd);
            if (!whole) {
                ::unlink(path.c_str());
                break;
            }
            paths_.push_back(path);
        }
    }
    std::size_t count() const { return paths_.size(); }
    void freeOne() {
        if (!paths_.empty()) {
            ::unlink(paths_.back().c_str());
            paths_.pop_back();
        }
    }
    void freeAll() {
        while (!paths_.empty()) {
            freeOne();
        }
    }

private:
    QString folder_;
    std::vector<std::string> paths_;
};

TEST(SettingsFullDiskTest, RealFullDiskNeverCostsTheStoredDocument) {
    ScopedTmpfs disk(256 * 1024);
    if (!disk.mounted()) {
        GTEST_SKIP() << disk.reason().toStdString();
    }
    const QString dataPath = disk.filePath("numbrix.gs");
    const QString backupPath = disk.filePath("numbrix.bak");
    auto store = openedStore(disk.path());
    // Two pages per file, and each change below needs three.
    store->write("pad", QString(5000, QChar('a')));
    settle(*store);
    auto stored = readBytes(dataPath);
    ASSERT_TRUE(stored.has_value());
    std::string backupHeld = *stored;

    FillerFiles filler(disk.path());
    ASSERT_GT(filler.count(), 0u);
    LogCapture log;
    int failures = 0;
    int successes = 0;
    for (int room = 0; room <= 8; ++room) {
        SCOPED_TRACE(std::to_string(room) + " pages free");
        const QString pad(9000, QChar(u'b' + room));
        store->write("pad", pad);
        settle(*store);
        const std::string expected = R"({"pad":")" + pad.toStdString() + "\"}";
        const auto data = readBytes(dataPath);
        const auto backup = readBytes(backupPath);
        ASSERT_TRUE(data == stored || data == expected) << data->substr(0, 40);
        ASSERT_TRUE(backup == backupHeld || backup == expected || backup == data)
            << backup->substr(0, 40);
        (data == expected ? successes : failures) += 1;
        stored = data;
        backupHeld = *backup;
        EXPECT_TRUE(temporaryFiles(disk.path()).isEmpty());
        filler.freeOne();
    }
    // The disk really was full at first, and the files really were written.
    EXPECT_GT(failures, 0);
    EXPECT_GT(successes, 0);
    // More room only ever comes later, so the failures are one run, said once.
    EXPECT_EQ(countStartingWith(log.lines(), kNotWritten), 1);
    EXPECT_LE(countStartingWith(log.lines(), kBackupNotWritten), 1);

    filler.freeAll();
    store->write("unit", "km²");
    settle(*store);
    const auto last = readBytes(dataPath);
    ASSERT_TRUE(last.has_value());
    EXPECT_NE(last->find("\"unit\":\"km²\""), std::string::npos);
    EXPECT_EQ(readBytes(backupPath), last);
}

}  // namespace
}  // namespace numbrix::test
