// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include "quantora_process.h"

namespace numbrix::test {
namespace {

// Starts the built quantora as a separate process and judges it from outside: by its stderr trace,
// the files in a temporary Documents folder, its loaded libraries and its exit code. The start-up
// tests wait for the first-frame line before they look at anything else, then close the program
// and expect code 0. The failure test expects no frame and waits for the program to end by itself.
const QString kFirstFrame = QStringLiteral("first frame presented");

QStringList argumentsSeenByTheEntryPoint(const QuantoraProcess& run) {
    const QString line = run.lineWith(QStringLiteral("arguments ["));
    // The arguments are traced as a JSON array, which keeps empty, spaced and non-ASCII texts
    // apart. From a line ending in arguments ["a","-reverse","b"] the part from the bracket on is
    // parsed into three texts.
    const QJsonArray texts =
        QJsonDocument::fromJson(line.mid(line.indexOf(QLatin1Char('['))).toUtf8()).array();
    QStringList result;
    for (const auto& text : texts) {
        result.append(text.toString());
    }
    return result;
}

QByteArray fileText(const QString& path) {
    QFile file(path);
    // The marker keeps a file that cannot be opened distinct from an empty one in the failure
    // message.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

struct ArgumentsCase {
    // Becomes the end of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char* name;
    QStringList arguments;
};

class QuantoraStartup : public ::testing::TestWithParam<ArgumentsCase> {};

TEST_P(QuantoraStartup, ShowsFirstFrameWritesSettingsAndExitsCleanly) {
    QTemporaryDir documents;
    ASSERT_TRUE(documents.isValid());
    QuantoraProcess run(QStringLiteral(QUANTORA_PATH), documents.path());
    run.start(GetParam().arguments);

    // ASSERT, because the checks below rely on a start that got as far as its first frame.
    ASSERT_TRUE(run.waitForLine(kFirstFrame)) << run.stderrText().toStdString();
    EXPECT_EQ(argumentsSeenByTheEntryPoint(run), GetParam().arguments)
        << run.stderrText().toStdString();

    // Services are registered in a fixed order, before the application runs.
    const QString trace = run.stderrText();
    const qsizetype connectivity = trace.indexOf(QStringLiteral("registered connectivity"));
    const qsizetype launcher = trace.indexOf(QStringLiteral("registered URL launcher"));
    const qsizetype webView = trace.indexOf(QStringLiteral("registered web view"));
    const qsizetype window = trace.indexOf(QStringLiteral("registered window size"));
    const qsizetype entry = trace.indexOf(QStringLiteral("arguments ["));
    // indexOf() gives -1 for a missing text, so the first check and the strictly rising order
    // together prove that all five lines are present. This also covers the case without arguments,
    // where a missing arguments line would read as an empty list above.
    EXPECT_TRUE(connectivity >= 0 && connectivity < launcher && launcher < webView &&
                webView < window && window < entry)
        << trace.toStdString();

    // The settings store opened in the given Documents folder before the
    // first frame: a data file and a backup, both an empty document.
    const QDir dir(documents.path());
    // Only files directly in the folder count, so the cache folder that QuantoraProcess places
    // there does not matter.
    const QStringList data = dir.entryList({QStringLiteral("*.gs")}, QDir::Files);
    const QStringList backup = dir.entryList({QStringLiteral("*.bak")}, QDir::Files);
    ASSERT_EQ(data.size(), 1) << dir.entryList().join(' ').toStdString();
    ASSERT_EQ(backup.size(), 1) << dir.entryList().join(' ').toStdString();
    EXPECT_EQ(fileText(dir.filePath(data[0])), "{}");
    EXPECT_EQ(fileText(dir.filePath(backup[0])), "{}");

    // Code 0 needs a normal exit: a program that simply dies from SIGTERM gives -1.
    EXPECT_EQ(run.closeAndWait(), 0) << run.stderrText().toStdString();
    // Counted after the program has ended, when waitForExit() has collected the rest of stderr, so
    // a second report at any point of the run would show.
    EXPECT_EQ(run.stderrText().count(kFirstFrame), 1) << "one first frame, reported once";
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, QuantoraStartup,
    ::testing::Values(
        // Qt's application object would swallow -reverse; it must reach the
        // application unchanged.
        ArgumentsCase{"options_qt_knows", {"a", "-reverse", "b"}}, ArgumentsCase{"none", {}},
        ArgumentsCase{"empty_spaced_and_non_ascii",
                      {"", "x y", QString::fromUtf8("Z\u00fcrich \u6f22"), "--"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(QuantoraStartup, WebEngineIsNotLoadedForTheFirstFrame) {
    // The web engine is the largest library the program can use; it loads
    // only when a web page opens.
    QTemporaryDir documents;
    ASSERT_TRUE(documents.isValid());
    QuantoraProcess run(QStringLiteral(QUANTORA_PATH), documents.path());
    run.start({});
    ASSERT_TRUE(run.waitForLine(kFirstFrame)) << run.stderrText().toStdString();
    const QByteArray maps = run.memoryMaps();
    // An unreadable map is empty and would pass both checks below, so a library that must be
    // loaded is looked for first.
    ASSERT_TRUE(maps.contains("Qt6Quick")) << "no memory map read";
    EXPECT_FALSE(maps.contains("Qt6WebEngineCore"));
    EXPECT_FALSE(maps.contains("Qt6WebView"));
    EXPECT_EQ(run.closeAndWait(), 0) << run.stderrText().toStdString();
}

TEST(QuantoraFailure, MissingAppLibraryEndsWithCodeOneAndOneMessage) {
    QTemporaryDir lonely;
    ASSERT_TRUE(lonely.isValid());
    const QString copy = lonely.filePath(QStringLiteral("quantora"));
    // The folder gets the program file alone, without the application library. QFile::copy also
    // copies the permissions, so the copy can be run.
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUANTORA_PATH), copy));

    QuantoraProcess run(copy, lonely.path());
    run.start({});
    // Nothing closes the program here; it must end by itself, and -1 would mean a timeout or a
    // crash.
    EXPECT_EQ(run.waitForExit(), 1);
    const QStringList lines = run.stderrText().trimmed().split(QLatin1Char('\n'));
    // Other lines on stderr are ignored; just one may carry the program's own prefix.
    const QStringList ours = lines.filter(QStringLiteral("quantora:"));
    ASSERT_EQ(ours.size(), 1) << run.stderrText().toStdString();
    EXPECT_TRUE(ours[0].contains(QStringLiteral("application library")));
    EXPECT_FALSE(run.stderrText().contains(kFirstFrame));
}

}  // namespace
}  // namespace numbrix::test
