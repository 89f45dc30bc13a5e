// SPDX-License-Identifier: MIT
// The data file's lock when every rewrite puts a new file in the old one's
// place: handles opened before a replacement must follow the name, and a
// read-modify-write under the lock must never be lost.
#include "storage/platform_file.h"

#ifndef _WIN32

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <string>
#include <thread>

namespace numbrix::platform_file {
namespace {

// The counter a file holds; -1 when it holds none.
int counterIn(const std::string& bytes) {
    int value = -1;
    const auto [end, code] = std::from_chars(bytes.data(), bytes.data() + bytes.size(), value);
    return code == std::errc() && end == bytes.data() + bytes.size() ? value : -1;
}

TEST(PosixDataFileTest, HandlesOpenedEarlierFollowTheReplacement) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string path = folder.filePath("numbrix.gs").toStdString();
    DataFile first;
    DataFile second;
    std::string error;
    ASSERT_TRUE(first.open(path, error)) << error;
    ASSERT_TRUE(second.open(path, error)) << error;

    std::string bytes;
    for (int round = 0; round < 3; ++round) {
        const std::string mine = "first " + std::to_string(round);
        ASSERT_TRUE(first.replaceContent(mine, error)) << error;
        ASSERT_TRUE(second.readAll(bytes, error)) << error;
        EXPECT_EQ(bytes, mine);
        const std::string theirs = "second " + std::to_string(round);
        ASSERT_TRUE(second.replaceContent(theirs, error)) << error;
        ASSERT_TRUE(first.readAll(bytes, error)) << error;
        EXPECT_EQ(bytes, theirs);
    }
}

// Two handles (as two processes would have) each add one to a counter in the
// file, many times over, at the same time.
TEST(PosixDataFileTest, CountingUnderTheLockLosesNoStep) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string path = folder.filePath("numbrix.gs").toStdString();
    constexpr int kSteps = 200;
    DataFile files[2];
    std::string error;
    for (DataFile& file : files) {
        ASSERT_TRUE(file.open(path, error)) << error;
    }
    ASSERT_TRUE(files[0].replaceContent("0", error)) << error;

    int failures[2] = {0, 0};
    auto count = [&](int which) {
        for (int step = 0; step < kSteps; ++step) {
            std::string stepError;
            const bool ok = files[which].whileLocked(
                [&](std::string& e) {
                    std::string bytes;
                    return files[which].readLocked(bytes, e) && counterIn(bytes) >= 0 &&
                           files[which].replaceContentLocked(std::to_string(counterIn(bytes) + 1),
                                                             e);
                },
                stepError);
            failures[which] += ok ? 0 : 1;
        }
    };
    std::thread other(count, 1);
    count(0);
    other.join();

    EXPECT_EQ(failures[0] + failures[1], 0);
    std::string bytes;
    ASSERT_TRUE(files[0].readAll(bytes, error)) << error;
    EXPECT_EQ(bytes, std::to_string(2 * kSteps));
}

TEST(PosixDataFileTest, FullDiskLeavesTheOldContentAndNoTemporaryFile) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string path = folder.filePath("numbrix.gs").toStdString();
    DataFile file;
    std::string error;
    ASSERT_TRUE(file.open(path, error)) << error;
    ASSERT_TRUE(file.replaceContent("old content", error)) << error;
    const std::string longer = "new content, longer than the old";
    for (std::size_t limit = 0; limit < longer.size(); ++limit) {
        testing::limitWrites(limit);
        EXPECT_FALSE(file.replaceContent(longer, error)) << limit;
        testing::limitWrites(std::nullopt);
        EXPECT_NE(error.find("No space left"), std::string::npos) << error;
        std::string bytes;
        ASSERT_EQ(readWholeFile(path, bytes, error), ReadStatus::ok) << error;
        EXPECT_EQ(bytes, "old content") << limit;
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({"numbrix.gs"}));
    }
}

// Settings kept elsewhere (a folder of dotfiles, say) and linked into the
// Documents folder: the link stays, and the file it points to changes.
TEST(PosixDataFileTest, LinkedDataFileStaysALink) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkpath("elsewhere"));
    const std::string target = folder.filePath("elsewhere/numbrix.gs").toStdString();
    const std::string link = folder.filePath("numbrix.gs").toStdString();
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    for (const char* content : {"first", "second"}) {  // the file is missing at first
        DataFile file;
        std::string error;
        ASSERT_TRUE(file.open(link, error)) << error;
        ASSERT_TRUE(file.replaceContent(content, error)) << error;
        struct stat info {};
        ASSERT_EQ(::lstat(link.c_str(), &info), 0);
        EXPECT_TRUE(S_ISLNK(info.st_mode));
        std::string bytes;
        ASSERT_EQ(readWholeFile(target, bytes, error), ReadStatus::ok) << error;
        EXPECT_EQ(bytes, content);
    }
}

}  // namespace
}  // namespace numbrix::platform_file
#endif
