// SPDX-License-Identifier: MIT
// The host's connectivity service: NetworkManager's states as connection
// kinds, and a platform source that is left alone until the first frame.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <optional>

#include "host/connectivity_kinds.h"
#include "host/host_connectivity.h"

namespace numbrix::host {
namespace {

// Checks how NetworkManager's states and connection types become connection kinds, and how
// HostConnectivity uses its platform source. The scripted source counts its starts and answers
// only when told, and processEvents() runs the queued work, so the tests can tell what happens
// inside a call from what happens later in the event loop. The source is expected to start once,
// after both startSource() and a query or subscription have come.
TEST(NetworkManagerKinds, StatesAndPrimaryConnectionTypes) {
    struct Case {
        unsigned state;
        const char* type;
        std::optional<QStringList> kinds;
    };
    // The state is decided before the type: 802-3-ethernet gives "none" in state 10, "ethernet" in
    // state 70 and no value in state 0. No value means that nothing is known, which differs from
    // "none", known to be offline.
    const Case cases[] = {
        {10, "802-3-ethernet", QStringList{"none"}},  // asleep
        {20, "", QStringList{"none"}},                // disconnected
        {70, "802-3-ethernet", QStringList{"ethernet"}},
        {70, "802-11-wireless", QStringList{"wifi"}},
        {60, "gsm", QStringList{"mobile"}},
        {70, "cdma", QStringList{"mobile"}},
        {70, "bluetooth", QStringList{"bluetooth"}},
        {70, "vpn", QStringList{"vpn"}},
        {50, "bridge", QStringList{"other"}},
        {40, "", QStringList{"other"}},       // connecting: not known to be offline
        {0, "802-3-ethernet", std::nullopt},  // unknown: no answer
    };
    for (const Case& c : cases) {
        EXPECT_EQ(networkManagerKinds(c.state, QString::fromLatin1(c.type)), c.kinds)
            << c.state << " " << c.type;
    }
}

// A platform source that answers when the test says so.
class ScriptedSource final : public ConnectivitySource {
public:
    // Only keeps the callbacks and calls neither, so answer() and change() need a start first.
    void start(Answer answer, Changed changed) override {
        ++starts;
        answer_ = std::move(answer);
        changed_ = std::move(changed);
    }
    void answer(std::optional<QStringList> kinds) { answer_(std::move(kinds)); }
    void change(const QStringList& kinds) { changed_(kinds); }

    int starts = 0;

private:
    Answer answer_;
    Changed changed_;
};

class HostConnectivityTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // QCoreApplication keeps referring to argc and argv, so they are static and outlive this
        // function.
        static int argc = 1;
        static char name[] = "host_tests";
        static char* argv[] = {name, nullptr};
        if (QCoreApplication::instance() == nullptr) {
            new QCoreApplication(argc, argv);  // lives for the test process
        }
    }
    static void processEvents() { QCoreApplication::processEvents(); }

    // Declared before connectivity because members are initialized in this order. The unique_ptr
    // below takes ownership; this pointer only lets the tests reach the source and must not be
    // deleted.
    ScriptedSource* source = new ScriptedSource;
    HostConnectivity connectivity{std::unique_ptr<ConnectivitySource>(source)};
};

TEST_F(HostConnectivityTest, NothingIsAskedBeforeTheFirstFrameAndEarlyQueriesAreAnsweredThen) {
    std::vector<std::optional<QStringList>> answers;
    connectivity.queryConnectionKinds([&](auto kinds) { answers.push_back(kinds); });
    // Gives a start that was queued too early the chance to run, so that the zero below means
    // something.
    processEvents();
    EXPECT_EQ(source->starts, 0) << "the platform service is not touched before the first frame";

    connectivity.startSource();
    EXPECT_EQ(source->starts, 0) << "not inside the first frame's handler";
    processEvents();
    ASSERT_EQ(source->starts, 1);
    EXPECT_TRUE(answers.empty());

    source->answer(QStringList{"none"});
    // No events are processed in between: the source's answer reaches the waiting query directly.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], QStringList{"none"});

    // Later queries get the latest kinds, from the event loop, without
    // asking the service again.
    source->change({"wifi"});
    connectivity.queryConnectionKinds([&](auto kinds) { answers.push_back(kinds); });
    EXPECT_EQ(answers.size(), 1u) << "never answered inside the call";
    processEvents();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1], QStringList{"wifi"});
    EXPECT_EQ(source->starts, 1);
}

TEST_F(HostConnectivityTest, ServiceIsNotStartedWhenNobodyAsksAndMissingServiceAnswersNothing) {
    connectivity.startSource();
    processEvents();
    EXPECT_EQ(source->starts, 0);

    std::vector<QStringList> heard;
    // A subscription alone is enough to start the source.
    connectivity.subscribe([&](const QStringList& kinds) { heard.push_back(kinds); });
    processEvents();
    ASSERT_EQ(source->starts, 1);
    source->answer(std::nullopt);
    source->change({"none"});
    // The missing answer is not passed on to subscribers; they hear only the change that follows
    // it.
    EXPECT_EQ(heard, (std::vector<QStringList>{{"none"}}));

    // The outer optional tells whether the callback ran, the inner one holds its answer, which may
    // itself be empty.
    std::optional<std::optional<QStringList>> answer;
    connectivity.queryConnectionKinds([&](auto kinds) { answer = kinds; });
    processEvents();
    ASSERT_TRUE(answer.has_value());
    // The later change has replaced the missing answer.
    EXPECT_EQ(*answer, QStringList{"none"});
}

}  // namespace
}  // namespace numbrix::host
