// SPDX-License-Identifier: MIT
// Writing: coalesced rewrites, flushing before exit, writes around opening.
#include "store_test_support.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

namespace numbrix::test {
namespace {

class SettingsRewriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        store_ = openedStore(folder_.path());
        store_->flush();  // the first-start rewrite is not part of any case
    }
    QString dataPath() const { return folder_.filePath("numbrix.gs"); }
    QString backupPath() const { return folder_.filePath("numbrix.bak"); }

    QTemporaryDir folder_;
    std::unique_ptr<SettingsStore> store_;
};

TEST_F(SettingsRewriteTest, WritesOfOneStepShareOneRewrite) {
    for (const int writes : {1, 2, 100}) {
        SCOPED_TRACE(writes);
        const int before = store_->rewriteCount();
        for (int i = 0; i < writes; ++i) {
            store_->write(QString("key%1").arg(i % 7), QString::number(i));
        }
        // Nothing reaches the disk while the step is still being handled.
        EXPECT_EQ(store_->rewriteCount(), before);

        QSignalSpy finished(store_.get(), &SettingsStore::rewriteFinished);
        ASSERT_TRUE(finished.wait(10000));
        EXPECT_EQ(finished.count(), 1);
        EXPECT_EQ(finished.first().first().toBool(), true);
        store_->flush();
        EXPECT_EQ(store_->rewriteCount(), before + 1);
        EXPECT_EQ(store_->read("key0"), QString::number((writes - 1) / 7 * 7));
    }
}

TEST_F(SettingsRewriteTest, EverySettledStepIsOneRewrite) {
    const int before = store_->rewriteCount();
    for (int step = 0; step < 5; ++step) {
        store_->write("fromUnit", QString::number(step));
        settle(*store_);
    }
    EXPECT_EQ(store_->rewriteCount(), before + 5);
    EXPECT_EQ(readBytes(dataPath()), R"({"fromUnit":"4"})");
}

// Steps that come faster than the disk: a job waiting to start takes the newest
// snapshot, so there are never more rewrites than steps, and the files end
// with the last document whatever was being encoded when it was written.
TEST_F(SettingsRewriteTest, FastStepsEndWithTheLastDocument) {
    const int before = store_->rewriteCount();
    constexpr int kSteps = 300;
    for (int step = 0; step < kSteps; ++step) {
        store_->write(QString("k%1").arg(step % 50), QString(step % 13 + 1, QChar('x')));
        store_->write("step", QString::number(step));
        QCoreApplication::processEvents();
    }
    store_->flush();
    const int rewrites = store_->rewriteCount() - before;
    EXPECT_GE(rewrites, 1);
    EXPECT_LE(rewrites, kSteps);

    SettingsStore reopened(folder_.path());
    reopened.open();
    ASSERT_TRUE(reopened.waitUntilOpen(10000));
    EXPECT_EQ(reopened.read("step"), QString::number(kSteps - 1));
    for (int k = 0; k < 50; ++k) {
        const int lastStep = kSteps - 50 + k;
        EXPECT_EQ(reopened.read(QString("k%1").arg(k)), QString(lastStep % 13 + 1, QChar('x')));
    }
    EXPECT_EQ(readBytes(backupPath()), readBytes(dataPath()));
}

// The program flushes when its window closes, and destroying a store flushes
// too: a unit picked just before either is on disk afterwards.
TEST_F(SettingsRewriteTest, FlushAndDestructionCompletePendingWrites) {
    store_->write("fromUnit", "km²");
    store_->flush();  // no event-loop step in between
    EXPECT_EQ(readBytes(dataPath()), R"({"fromUnit":"km²"})");
    EXPECT_EQ(readBytes(backupPath()), R"({"fromUnit":"km²"})");

    store_->write("toUnit", "ha");
    store_.reset();
    EXPECT_EQ(readBytes(dataPath()), R"({"fromUnit":"km²","toUnit":"ha"})");
    EXPECT_EQ(readBytes(backupPath()), R"({"fromUnit":"km²","toUnit":"ha"})");
}

TEST_F(SettingsRewriteTest, ReadsComeFromMemory) {
    store_->write("fromUnit", "km");
    settle(*store_);
    writeBytes(dataPath(), R"({"fromUnit":"changed behind our back"})");
    EXPECT_EQ(store_->read("fromUnit"), QString("km"));
    EXPECT_EQ(store_->read("toUnit"), std::nullopt);
}

TEST_F(SettingsRewriteTest, CompletionsArriveOnTheOwningThread) {
    QThread* seenOn = nullptr;
    QObject::connect(store_.get(), &SettingsStore::rewriteFinished,
                     [&seenOn] { seenOn = QThread::currentThread(); });
    QSignalSpy finished(store_.get(), &SettingsStore::rewriteFinished);
    store_->write("fromUnit", "km");
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_EQ(seenOn, QCoreApplication::instance()->thread());
}

// Writes made before opening completes must neither be lost nor cause a
// rewrite that replaces the stored document with just those keys.
TEST(SettingsOpeningTest, EarlyWritesLandOnTopOfTheStoredDocument) {
    for (const bool beforeOpenCall : {true, false}) {
        SCOPED_TRACE(beforeOpenCall ? "before open()" : "while opening");
        QTemporaryDir folder;
        writeBytes(folder.filePath("numbrix.gs"), R"({"a":"1","b":"2"})");
        SettingsStore store(folder.path());
        if (!beforeOpenCall) {
            store.open();
        }
        store.write("b", "3");
        store.write("c", "4");
        EXPECT_EQ(store.read("b"), QString("3"));
        if (beforeOpenCall) {
            store.open();
        }
        ASSERT_TRUE(store.waitUntilOpen(10000));
        EXPECT_EQ(store.read("a"), QString("1"));
        EXPECT_EQ(store.read("b"), QString("3"));
        settle(store);
        EXPECT_EQ(readBytes(folder.filePath("numbrix.gs")), R"({"a":"1","b":"3","c":"4"})");
    }
}

TEST(SettingsOpeningTest, OpenedIsSignalledOnceAndWaitNeedsOpen) {
    QTemporaryDir folder;
    SettingsStore store(folder.path());
    EXPECT_FALSE(store.waitUntilOpen(0));
    EXPECT_FALSE(store.isOpen());

    QSignalSpy opened(&store, &SettingsStore::opened);
    store.open();
    store.open();
    ASSERT_TRUE(opened.wait(10000));
    QCoreApplication::processEvents();
    EXPECT_EQ(opened.count(), 1);
    EXPECT_TRUE(store.isOpen());
    EXPECT_TRUE(store.waitUntilOpen(0));
}

TEST(SettingsOpeningTest, WaitUntilOpenFinishesOpeningWithoutEventLoop) {
    QTemporaryDir folder;
    writeBytes(folder.filePath("numbrix.gs"), R"({"fromUnit":"km"})");
    SettingsStore store(folder.path());
    QSignalSpy opened(&store, &SettingsStore::opened);
    store.open();
    ASSERT_TRUE(store.waitUntilOpen(10000));
    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(store.read("fromUnit"), QString("km"));
    QCoreApplication::processEvents();  // the queued completion must not signal again
    EXPECT_EQ(opened.count(), 1);
}

}  // namespace
}  // namespace numbrix::test
