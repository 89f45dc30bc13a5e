// SPDX-License-Identifier: MIT
// A Documents folder or data file out of reach must not stop the program.
#include "store_test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace numbrix::test {
namespace {

// Gives the store a folder it cannot use and checks that it still opens, takes writes and answers
// reads, but from memory only. Each row's function prepares the obstacle inside a temporary folder
// and returns the path for the store. The store must then report that it is not persistent, make
// no rewrite, log one line and add nothing to the folder. The last test covers the choice of
// folder through the environment and the shared instance.
struct UnavailableCase {
    const char* name;
    // Prepares the temporary folder and returns the Documents folder to use.
    std::function<QString(const QTemporaryDir&)> documents;
};

// The obstacles sit at different depths: no path at all, a plain file in place of the folder or of
// its parent, and a usable folder whose data file name is taken by a directory.
const UnavailableCase kUnavailableCases[] = {
    {"NoDocumentsFolder", [](const QTemporaryDir&) { return QString(); }},
    {"FolderIsAFile",
     [](const QTemporaryDir& dir) {
         writeBytes(dir.filePath("Documents"), "x");
         return dir.filePath("Documents");
     }},
    {"FolderBelowAFile",
     [](const QTemporaryDir& dir) {
         writeBytes(dir.filePath("file"), "x");
         return dir.filePath("file/Documents");
     }},
    {"DataFileIsAFolder",
     [](const QTemporaryDir& dir) {
         QDir(dir.path()).mkpath("Documents/numbrix.gs");
         return dir.filePath("Documents");
     }},
};

class SettingsUnavailableTest : public ::testing::TestWithParam<UnavailableCase> {};

TEST_P(SettingsUnavailableTest, OpensAndKeepsTheDocumentInMemory) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString documents = GetParam().documents(dir);
    // Listed after the row's function has run, so the obstacle itself belongs to the starting
    // state.
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    LogCapture log;
    SettingsStore store(documents);
    QSignalSpy opened(&store, &SettingsStore::opened);
    store.open();
    ASSERT_TRUE(opened.wait(10000));
    EXPECT_TRUE(store.isOpen());
    EXPECT_FALSE(store.isPersistent());

    store.write("fromUnit", "km");
    store.write("fromUnit", "m");
    EXPECT_EQ(store.read("fromUnit"), QString("m"));
    settle(store);
    EXPECT_EQ(store.rewriteCount(), 0);

    const QStringList lines = log.lines();
    // Two writes and a settled step must not add to the one line from opening; the assertion also
    // guards the call to first() below.
    ASSERT_EQ(lines.size(), 1) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.first().startsWith("Settings are kept in memory only:"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

INSTANTIATE_TEST_SUITE_P(Folders, SettingsUnavailableTest, ::testing::ValuesIn(kUnavailableCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The process-wide store honours the folder given in the environment.
TEST(SettingsInstanceTest, EnvironmentChoosesTheFolder) {
    QTemporaryDir dir;
    qputenv("NUMBRIX_DOCUMENTS_DIR", dir.path().toUtf8());
    EXPECT_EQ(SettingsStore::defaultDocumentsDir(), dir.path());
    // An empty value counts as not set: the result is some other folder, neither empty nor the one
    // given before.
    qputenv("NUMBRIX_DOCUMENTS_DIR", "");
    EXPECT_NE(SettingsStore::defaultDocumentsDir(), QString());
    EXPECT_NE(SettingsStore::defaultDocumentsDir(), dir.path());
    // Set again before instance() is called, because the shared store is expected to use this
    // folder.
    qputenv("NUMBRIX_DOCUMENTS_DIR", dir.path().toUtf8());

    SettingsStore& store = SettingsStore::instance();
    EXPECT_EQ(&store, &SettingsStore::instance());
    EXPECT_EQ(store.dataFilePath(), dir.filePath("numbrix.gs"));
    store.open();
    ASSERT_TRUE(store.waitUntilOpen(10000));
    store.write("fromUnit", "km");
    store.flush();
    EXPECT_EQ(readBytes(dir.filePath("numbrix.gs")), R"({"fromUnit":"km"})");
    // Environment variables last as long as the process, so later tests would otherwise inherit a
    // folder that is removed with this test.
    qunsetenv("NUMBRIX_DOCUMENTS_DIR");
}

}  // namespace
}  // namespace numbrix::test
