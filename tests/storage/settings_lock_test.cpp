// SPDX-License-Identifier: MIT
// Another process holding the data file's lock: the rewrite gives up, the
// value stays in memory, and the next rewrite that gets the lock stores it.
#include "store_test_support.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace numbrix::test {
namespace {

TEST(SettingsLockTest, FailedRewriteIsCarriedByTheNextOne) {
    QTemporaryDir folder;
    auto store = openedStore(folder.path());
    store->flush();
    const QString dataPath = folder.filePath("numbrix.gs");

    // A separate open file description, as another process would have.
    const int other = ::open(dataPath.toUtf8().constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);

    LogCapture log;
    QSignalSpy finished(store.get(), &SettingsStore::rewriteFinished);
    const int before = store->rewriteCount();
    store->write("fromUnit", "km");
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_FALSE(finished.first().first().toBool());
    EXPECT_EQ(store->rewriteCount(), before);
    EXPECT_EQ(readBytes(dataPath), "{}");
    EXPECT_EQ(readBytes(folder.filePath("numbrix.bak")), "{}");
    EXPECT_EQ(log.lines().filter("Settings not written").size(), 1);
    EXPECT_EQ(store->read("fromUnit"), QString("km"));

    ::flock(other, LOCK_UN);
    ::close(other);
    store->write("toUnit", "m");
    settle(*store);
    EXPECT_EQ(store->rewriteCount(), before + 1);
    EXPECT_EQ(readBytes(dataPath), R"({"fromUnit":"km","toUnit":"m"})");
    EXPECT_EQ(readBytes(folder.filePath("numbrix.bak")), R"({"fromUnit":"km","toUnit":"m"})");
}

}  // namespace
}  // namespace numbrix::test
#endif
