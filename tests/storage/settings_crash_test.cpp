// SPDX-License-Identifier: MIT
// Kills a writing process at random moments: every time, opening the store
// must give back a state that process had written, never an empty or broken
// document once one state has reached the disk.
#include "crash_state.h"
#include "storage/settings_codec.h"
#include "store_test_support.h"

#include <QProcess>
#include <QThread>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <random>

namespace numbrix::test {
namespace {

// The full run uses many more kills; this default keeps CI short.
int killCount() {
    bool ok = false;
    const int fromEnvironment = qEnvironmentVariableIntValue("NUMBRIX_CRASH_KILLS", &ok);
    return ok && fromEnvironment > 0 ? fromEnvironment : 200;
}

std::string expectedBytes(long n) {
    nlohmann::ordered_json document = nlohmann::ordered_json::object();
    for (const auto& [key, value] : crashState(n)) {
        document[key.toStdString()] = value.toStdString();
    }
    return encodeSettings(document);
}

// The highest state the helper announced before it died.
long lastAnnounced(QProcess& child) {
    long last = -1;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        bool ok = false;
        const long n = line.startsWith("ready ") ? line.mid(6).toLong(&ok) : line.toLong(&ok);
        if (ok && n > last) {
            last = n;
        }
    }
    return last;
}

TEST(SettingsCrashTest, KilledWriterAlwaysLeavesAStateItHadWritten) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMs(0, 40);

    long persisted = 0;  // highest state found on disk so far; 0: none yet
    long announced = 0;  // highest state the helper had started to write
    const int kills = killCount();
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        QProcess child;
        child.start(QStringLiteral(STORAGE_CRASH_CHILD_PATH), {folder.path()});
        ASSERT_TRUE(child.waitForStarted(10000));
        ASSERT_TRUE(child.waitForReadyRead(10000)) << "helper never became ready";
        QThread::msleep(static_cast<unsigned long>(delayMs(random)));
        child.kill();
        ASSERT_TRUE(child.waitForFinished(10000));
        announced = std::max(announced, lastAnnounced(child));

        auto store = openedStore(folder.path());
        store->flush();
        const auto counter = store->read("counter");
        if (!counter) {
            ASSERT_EQ(persisted, 0) << "an earlier state was lost";
            ASSERT_EQ(readBytes(folder.filePath("numbrix.gs")), "{}");
            continue;
        }
        bool ok = false;
        const long n = counter->toLong(&ok);
        ASSERT_TRUE(ok) << counter->toStdString();
        // The helper only continues from what it found, so the stored state
        // never goes back, nor beyond what it had started to write.
        ASSERT_GE(n, persisted);
        ASSERT_LE(n, announced);
        ASSERT_GE(n, 1);
        for (const auto& [key, value] : crashState(n)) {
            ASSERT_EQ(store->read(key), value) << key.toStdString();
        }
        ASSERT_EQ(readBytes(folder.filePath("numbrix.gs")), expectedBytes(n));
        ASSERT_EQ(readBytes(folder.filePath("numbrix.bak")), expectedBytes(n));
        persisted = n;
    }
    // The helper must really have got somewhere, or the test proved nothing.
    EXPECT_GT(persisted, kills / 4);
    RecordProperty("final_state", static_cast<int>(persisted));
}

}  // namespace
}  // namespace numbrix::test
