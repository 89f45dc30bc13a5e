// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QStringList>

#include <functional>
#include <optional>

#include "app/main/startup_sequence.h"
#include "support/qt_application.h"

namespace numbrix {
namespace {

// Host fakes that write every call into one shared journal.
struct Journal {
    QStringList entries;
    void add(const QString& entry) { entries.append(entry); }
};

// Writes each window call with its arguments into the journal, so one list comparison checks both
// order and values. The journal is held by reference and has to outlive the window.
class RecordingWindow final : public WindowControl {
public:
    explicit RecordingWindow(Journal& journal) : journal_(journal) {}
    void setWindowTitle(const QString& title) override { journal_.add("title " + title); }
    void setWindowMinimumSize(double width, double height) override {
        // arg() prints a whole double without decimals, so 520.0 and 680.0 become "minimum
        // 520x680".
        journal_.add(QStringLiteral("minimum %1x%2").arg(width).arg(height));
    }
    void revealWindow() override { journal_.add("reveal"); }
    void startupFailed(const QString& message) override { journal_.add("failed " + message); }

private:
    Journal& journal_;
};

// Answers the query only when the test says so, like a slow platform.
class ManualConnectivity final : public ConnectivityMonitor {
public:
    explicit ManualConnectivity(Journal& journal) : journal_(journal) {}
    void queryConnectionKinds(QueryDone done) override {
        journal_.add("query");
        // Only the latest query is kept: a second one before answer() replaces the first callback.
        pending_ = std::move(done);
    }
    // The listener is dropped, but the journal entry would break the tests that compare the
    // complete list.
    void subscribe(Listener) override { journal_.add("subscribe"); }
    // The callback is taken out before it runs, so each query is answered once and asked() is
    // false from then on. A query has to be pending, because calling an empty std::function
    // throws.
    void answer(std::optional<Kinds> kinds) { std::exchange(pending_, nullptr)(std::move(kinds)); }
    bool asked() const { return static_cast<bool>(pending_); }

private:
    Journal& journal_;
    QueryDone pending_;
};

// Lives outside the fixture because a Qt message handler is a plain function pointer and cannot
// carry an object with it.
QStringList capturedLog;

void captureLog(QtMsgType, const QMessageLogContext&, const QString& message) {
    capturedLog.append(message);
}

// Gives runStartup() fake services and steps that all write to one journal. The callbacks it
// receives are stored in members, so a test decides when the settings store opens, when the frame
// is built and when the query is answered.
class StartupSequenceTest : public test::QtApplicationTest {
protected:
    void SetUp() override {
        capturedLog.clear();
        // The handler is global to the process, so the previous one is kept for TearDown() to put
        // back.
        previousHandler_ = qInstallMessageHandler(captureLog);
        services.connectivity = &connectivity;
        services.window = &window;
    }
    void TearDown() override { qInstallMessageHandler(previousHandler_); }

    // The frame compiles at once unless `frameCompiled` is set to false
    // first; then it is built when the test calls finishCompiling().
    StartupSteps steps(QString frameFailure = {}) {
        return StartupSteps{
            .prepareFrame = [this] { journal.add("prepare frame"); },
            .openSettings =
                [this](std::function<void()> opened) {
                    // The callback is stored and not called, so start-up stays at this point until
                    // the test calls settingsOpened().
                    journal.add("open settings");
                    settingsOpened = std::move(opened);
                },
            .showFrame =
                [this, frameFailure](std::function<void(const QString&)> shown) {
                    // The build is wrapped up together with its callback, so it can run now or
                    // later from finishCompiling(). An empty frameFailure reports success; other
                    // text is the error message.
                    buildFrame = [this, frameFailure, shown = std::move(shown)] {
                        journal.add("show frame");
                        shown(frameFailure);
                    };
                    if (frameCompiled) {
                        // Emptying buildFrame before running it keeps a later finishCompiling()
                        // from building the same frame twice.
                        std::exchange(buildFrame, nullptr)();
                    }
                },
        };
    }

    void finishCompiling() {
        // Set first, so that a showFrame step which has not run yet builds at once when it does.
        frameCompiled = true;
        if (buildFrame) {
            std::exchange(buildFrame, nullptr)();
        }
    }

    // Declared before the two fakes because they bind a reference to it: members are constructed
    // in this order and destroyed in reverse.
    Journal journal;
    ManualConnectivity connectivity{journal};
    RecordingWindow window{journal};
    HostServices services;
    std::function<void()> settingsOpened;
    bool frameCompiled = true;
    std::function<void()> buildFrame;

private:
    QtMessageHandler previousHandler_ = nullptr;
};

TEST_F(StartupSequenceTest, StepsRunInOrderAndOnlyTheSettingsStoreIsAwaited) {
    runStartup(services, steps());
    EXPECT_EQ(journal.entries, (QStringList{"prepare frame", "query", "title Numbrix",
                                            "minimum 520x680", "open settings"}))
        << "the query is sent first but not waited for; the frame waits for the settings store";

    // Calling an empty std::function would throw, so the test stops here if the step was never
    // reached.
    ASSERT_TRUE(settingsOpened);
    settingsOpened();
    EXPECT_EQ(journal.entries,
              (QStringList{"prepare frame", "query", "title Numbrix", "minimum 520x680",
                           "open settings", "show frame", "reveal"}))
        << "the window shows although the query is still unanswered";
    EXPECT_TRUE(connectivity.asked());
}

TEST_F(StartupSequenceTest, QueryAnswerIsLoggedWhenItComesAndChangesNothingElse) {
    struct QueryCase {
        const char* name;
        // No value means the query failed; an empty list means it was answered without naming a
        // connection. Neither counts as offline.
        std::optional<QStringList> kinds;
        bool logsOffline;
    };
    const QueryCase cases[] = {
        {"offline", QStringList{"none"}, true},
        {"offline among others", QStringList{"wifi", "none"}, true},
        {"online", QStringList{"ethernet"}, false},
        {"empty list", QStringList{}, false},
        {"query failed (no backend)", std::nullopt, false},
    };
    // Each of the five answers is given once before the settings store opens and once after the
    // reveal, so ten start-ups run on one fixture.
    for (const bool answerBeforeReveal : {true, false}) {
        for (const QueryCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (answerBeforeReveal ? ", early" : ", late"));
            // The journal and the log still hold the previous start-up's entries, which would
            // spoil the checks on the count and on the message.
            journal.entries.clear();
            capturedLog.clear();
            runStartup(services, steps());
            if (answerBeforeReveal) {
                connectivity.answer(c.kinds);
            }
            ASSERT_TRUE(settingsOpened);
            // Emptied as it is called, so the ASSERT_TRUE of the next round sees a new callback
            // and not this one.
            std::exchange(settingsOpened, nullptr)();
            if (!answerBeforeReveal) {
                connectivity.answer(c.kinds);
            }

            // Holds for late answers too: an answer that arrives after the reveal adds nothing to
            // the journal.
            EXPECT_EQ(journal.entries.last(), "reveal");
            EXPECT_EQ(journal.entries.count("reveal"), 1);
            // QStringList::contains() compares whole entries, so the message has to match exactly.
            EXPECT_EQ(capturedLog.contains("No Internet Connection"), c.logsOffline);
        }
    }
}

TEST_F(StartupSequenceTest, FrameThatCannotBeBuiltEndsStartUpInsteadOfRevealing) {
    runStartup(services, steps("MyApp.qml: broken"));
    settingsOpened();

    EXPECT_EQ(journal.entries.last(), "failed MyApp.qml: broken");
    EXPECT_FALSE(journal.entries.contains("reveal"));
}

TEST_F(StartupSequenceTest, StartsWithoutAnyConnectivityMonitor) {
    services.connectivity = nullptr;
    runStartup(services, steps());
    ASSERT_TRUE(settingsOpened);
    settingsOpened();
    // The same steps as with a monitor, only without "query".
    EXPECT_EQ(journal.entries, (QStringList{"prepare frame", "title Numbrix", "minimum 520x680",
                                            "open settings", "show frame", "reveal"}));
}

TEST_F(StartupSequenceTest, WindowIsRevealedOnlyOnceTheFrameHasCompiled) {
    frameCompiled = false;
    runStartup(services, steps());
    settingsOpened();
    EXPECT_FALSE(journal.entries.contains("reveal")) << "still compiling";

    finishCompiling();
    // The last two entries show that the reveal directly follows the frame being built.
    EXPECT_EQ(journal.entries.mid(journal.entries.size() - 2),
              (QStringList{"show frame", "reveal"}));
}

}  // namespace
}  // namespace numbrix
