// SPDX-License-Identifier: MIT
#include "app/core/announcer.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "support/qt_application.h"
#include "support/qt_printers.h"

namespace numbrix {
namespace {

// Records what the shared Announcer says by putting a lambda in place of its output. Announcing
// only stores a text, and the next turn of the event loop, or flush, speaks the newest one, so the
// tests run pending events themselves to decide when that happens.
class AnnouncerTest : public test::QtApplicationTest {
protected:
    void SetUp() override {
        // Runs calls posted earlier before the output is set, so they cannot add to this test's
        // list.
        test::processPendingEvents();
        Announcer::instance().setOutput([this](const QString& text) { said.append(text); });
    }
    void TearDown() override {
        test::processPendingEvents();
        // The lambda holds this fixture's address and the announcer outlives the fixture, so the
        // output is taken away last.
        Announcer::instance().setOutput({});
    }
    QStringList said;
};

TEST_F(AnnouncerTest, OneTurnOfTheEventLoopMakesOneUtteranceTheNewest) {
    Announcer& announcer = Announcer::instance();
    announcer.announce("5 kilometres");
    announcer.announce("");  // ignored: it neither speaks nor silences
    announcer.announce("50 kilometres");
    EXPECT_TRUE(said.isEmpty()) << "nothing is said before the turn ends";
    test::processPendingEvents();
    EXPECT_EQ(said, QStringList{"50 kilometres"});

    announcer.announce("Length");
    test::processPendingEvents();
    EXPECT_EQ(said, (QStringList{"50 kilometres", "Length"}));
    test::processPendingEvents();
    EXPECT_EQ(said.size(), 2) << "an utterance is said once";
}

TEST_F(AnnouncerTest, FlushSaysWhatIsPendingOnce) {
    Announcer& announcer = Announcer::instance();
    announcer.announce("copied");
    EXPECT_EQ(announcer.pending(), "copied");
    announcer.flush();
    EXPECT_EQ(said, QStringList{"copied"});
    EXPECT_TRUE(announcer.pending().isEmpty());
    test::processPendingEvents();  // the posted call finds nothing left
    EXPECT_EQ(said, QStringList{"copied"});
}

}  // namespace
}  // namespace numbrix
