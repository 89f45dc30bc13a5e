// SPDX-License-Identifier: MIT
// Two processes using one settings folder at once, as two windows of the
// program would: each opens, writes and closes the store again and again.
// After every round both files must hold the same valid document with every
// key, no process may have failed a step of its rewrites, and no temporary
// file may be left behind.
#include "storage/settings_codec.h"
#include "store_test_support.h"

#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

#include <array>

namespace numbrix::test {
namespace {

constexpr int kRounds = 40;
constexpr int kCyclesPerRound = 8;

TEST(SettingsSharedFolderTest, TwoProcessesKeepBothFilesWholeAfterEveryRound) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    {
        // Both writers' keys exist from the start, so every document either
        // of them loads carries both.
        auto store = openedStore(folder.path());
        store->write(QStringLiteral("writer.a"), QStringLiteral("start"));
        store->write(QStringLiteral("writer.b"), QStringLiteral("start"));
        store->write(QStringLiteral("unit"), QStringLiteral("km²"));
        settle(*store);
    }
    const QString dataPath = folder.filePath(QStringLiteral("numbrix.gs"));
    const QString backupPath = folder.filePath(QStringLiteral("numbrix.bak"));
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::array<QProcess, 2> writers;
        const char* names[] = {"a", "b"};
        for (std::size_t i = 0; i < writers.size(); ++i) {
            writers[i].start(QStringLiteral(STORAGE_SHARED_FOLDER_CHILD_PATH),
                             {folder.path(), QString::fromLatin1(names[i]), QString::number(round),
                              QString::number(kCyclesPerRound)});
        }
        for (QProcess& writer : writers) {
            ASSERT_TRUE(writer.waitForFinished(60000));
            EXPECT_EQ(writer.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(writer.exitCode(), 0) << writer.readAllStandardError().toStdString();
        }

        const auto data = readBytes(dataPath);
        const auto backup = readBytes(backupPath);
        ASSERT_TRUE(data && backup);
        const auto document = decodeSettings(*data);
        ASSERT_TRUE(document && document->is_object()) << *data;
        for (const char* key : {"writer.a", "writer.b", "unit"}) {
            EXPECT_TRUE(document->contains(key)) << key << " lost: " << *data;
        }
        EXPECT_EQ(*backup, *data) << "the backup is not the copy of the data file";
        const QStringList leftovers =
            QDir(folder.path()).entryList({QStringLiteral("numbrix.bak.tmp-*")}, QDir::Files);
        EXPECT_TRUE(leftovers.isEmpty()) << leftovers.join(u' ').toStdString();
        if (HasFailure()) {
            return;
        }
    }
}

}  // namespace
}  // namespace numbrix::test
