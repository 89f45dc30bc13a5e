// SPDX-License-Identifier: MIT
// Who may read the files: they tell how the user works, so the ones the store
// creates are the user's alone, and those it finds keep what they had.
#include "store_test_support.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace numbrix::test {
namespace {

mode_t permissionsOf(const QString& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.toUtf8().constData(), &info), 0) << path.toStdString();
    return info.st_mode & 0777;
}

// The usual umask, which lets everyone read new files unless told otherwise.
class SettingsPermissionsTest : public ::testing::Test {
protected:
    void SetUp() override { previous_ = ::umask(022); }
    void TearDown() override { ::umask(previous_); }

private:
    mode_t previous_ = 0;
};

TEST_F(SettingsPermissionsTest, FilesTheStoreCreatesAreTheUsersAlone) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    auto store = openedStore(folder.path());
    store->flush();
    for (int step = 0; step < 2; ++step) {
        SCOPED_TRACE(step == 0 ? "first start" : "after a rewrite");
        EXPECT_EQ(permissionsOf(folder.filePath("numbrix.gs")), 0600u);
        EXPECT_EQ(permissionsOf(folder.filePath("numbrix.bak")), 0600u);
        store->write("fromUnit", "km");
        settle(*store);
    }
}

// Files from earlier versions, or set by the user: the store does not guess.
TEST_F(SettingsPermissionsTest, FilesItFindsKeepTheirPermissions) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString dataPath = folder.filePath("numbrix.gs");
    const QString backupPath = folder.filePath("numbrix.bak");
    writeBytes(dataPath, R"({"fromUnit":"km"})");
    writeBytes(backupPath, R"({"fromUnit":"km"})");
    ASSERT_EQ(::chmod(dataPath.toUtf8().constData(), 0644), 0);
    ASSERT_EQ(::chmod(backupPath.toUtf8().constData(), 0640), 0);

    auto store = openedStore(folder.path());
    store->write("fromUnit", "m");
    settle(*store);
    EXPECT_EQ(readBytes(dataPath), R"({"fromUnit":"m"})");
    EXPECT_EQ(permissionsOf(dataPath), 0644u);
    EXPECT_EQ(permissionsOf(backupPath), 0640u);
}

}  // namespace
}  // namespace numbrix::test
