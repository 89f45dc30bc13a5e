// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <vector>

#include "app/core/announcer.h"
#include "app/core/controller_factory.h"
#include "app/core/controller_registry.h"
#include "app/view/navbar/nav_bar_controller.h"
#include "support/qt_application.h"

namespace numbrix {
namespace {

// Checks which tab the navigation controller selects, which of the two calculators it shows, and
// which signals and announcements follow from each call. The fixture's spies count from the moment
// the controller is built, so a loop over cases clears a spy before the step it measures. One
// table of page moves drives both changePage and onPageChanged, which accept the same indexes but
// differ in the animation request. The last test obtains the controller by name through a registry
// instead of using the fixture's own.
class NavBarControllerTest : public test::QtApplicationTest {
protected:
    // Stays ahead of the spies: members are initialized in declaration order, and each spy
    // connects to this object in its initializer.
    NavBarController controller;
    QSignalSpy indexChanged{&controller, &NavBarController::selectedIndexChanged};
    QSignalSpy kindChanged{&controller, &NavBarController::calculatorKindChanged};
    QSignalSpy animationRequested{&controller, &NavBarController::pageAnimationRequested};
};

TEST_F(NavBarControllerTest, StartsOnTheStandardCalculatorTab) {
    EXPECT_EQ(controller.selectedIndex(), 0);
    EXPECT_EQ(controller.calculatorKind(), QStringLiteral("standard"));
}

struct PageCase {
    const char* name;
    int start;
    int requested;
    int expectedIndex;
    bool indexSignal;
};

// The same rules hold for a tab chosen in the rail or bar (changePage) and
// for a page reached by swiping (onPageChanged).
const std::vector<PageCase> kPageCases = {
    {"another tab", 0, 2, 2, true},
    {"last tab", 1, 3, 3, true},
    {"back to the first", 3, 0, 0, true},
    {"the selected tab again", 2, 2, 2, false},
    {"below the first tab", 1, -1, 1, false},
    {"past the last tab", 1, 4, 1, false},
    {"far out of range", 2, 1 << 30, 2, false},
};

// Choosing the selected tab again (2 while on 2) changes no index but still requests the
// animation, so the expected animation count comes from the valid range and not from indexSignal.
TEST_F(NavBarControllerTest, ChangePageSelectsValidTabsAndAnimatesToThem) {
    for (const PageCase& c : kPageCases) {
        SCOPED_TRACE(c.name);
        // Sets the starting tab without requesting an animation; the index signal it may send is
        // cleared before the measured call.
        controller.onPageChanged(c.start);
        indexChanged.clear();
        animationRequested.clear();

        controller.changePage(c.requested);

        EXPECT_EQ(controller.selectedIndex(), c.expectedIndex);
        EXPECT_EQ(indexChanged.count(), c.indexSignal ? 1 : 0);
        const bool valid = c.requested >= 0 && c.requested < NavBarController::kTabCount;
        // An assertion that stops the test, since at(0) below needs a recorded signal.
        ASSERT_EQ(animationRequested.count(), valid ? 1 : 0);
        if (valid) {
            EXPECT_EQ(animationRequested.at(0).at(0).toInt(), c.requested);
        }
    }
}

TEST_F(NavBarControllerTest, TheTabOrCalculatorThatOpensIsAnnouncedByName) {
    QStringList said;
    // The announcer is shared by the whole process and this lambda refers to a local list, so the
    // output is taken out again before the test returns.
    Announcer::instance().setOutput([&said](const QString& text) { said.append(text); });
    const int steps[] = {2, 2, 3, 7, 0, 1};  // again, out of range: nothing to say
    for (int index : steps) {
        controller.changePage(index);
        Announcer::instance().flush();
    }
    controller.onPageChanged(1);  // swiped to the tab it shows: nothing new
    Announcer::instance().flush();
    for (const char* kind : {"scientific", "scientific", "standard"}) {
        controller.changeCalculator(QString::fromLatin1(kind));
        Announcer::instance().flush();
    }
    Announcer::instance().setOutput({});
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(said, (QStringList{"Currency", "Settings", "Calculator", "Menu",
                                 "scientific calculator", "standard calculator"}));
}

TEST_F(NavBarControllerTest, SwipedPageSelectsWithoutAnimatingAgain) {
    for (const PageCase& c : kPageCases) {
        SCOPED_TRACE(c.name);
        controller.onPageChanged(c.start);
        indexChanged.clear();

        controller.onPageChanged(c.requested);

        EXPECT_EQ(controller.selectedIndex(), c.expectedIndex);
        EXPECT_EQ(indexChanged.count(), c.indexSignal ? 1 : 0);
    }
    // The spy is not cleared inside the loop, so this covers the swipes that set the starting tab
    // as well as the measured ones.
    EXPECT_EQ(animationRequested.count(), 0);
}

// The cases depend on their order, as each starts from the kind the previous one left. Names must
// match exactly: a capital letter or a trailing space leaves the kind as it was and sends no
// signal.
TEST_F(NavBarControllerTest, ChangeCalculatorAcceptsOnlyTheTwoKinds) {
    struct KindCase {
        const char* kind;
        const char* expected;
        int notifications;
    };
    const KindCase cases[] = {
        {"scientific", "scientific", 1}, {"scientific", "scientific", 0},
        {"Scientific", "scientific", 0}, {"", "scientific", 0},
        {"standard", "standard", 1},     {"standard ", "standard", 0},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.kind);
        kindChanged.clear();
        controller.changeCalculator(QString::fromUtf8(c.kind));
        EXPECT_EQ(controller.calculatorKind(), QString::fromUtf8(c.expected));
        EXPECT_EQ(kindChanged.count(), c.notifications);
    }
    EXPECT_EQ(controller.selectedIndex(), 0) << "the kind never changes the tab";
}

// The calculator tab's switch key shows the other calculator each time.
TEST_F(NavBarControllerTest, SwitchKeyAlternatesTheCalculators) {
    controller.switchCalculator();
    EXPECT_EQ(controller.kind(), CalculatorKind::scientific);
    controller.switchCalculator();
    EXPECT_EQ(controller.kind(), CalculatorKind::standard);
    EXPECT_EQ(controller.calculatorKind(), QStringLiteral("standard"));
    EXPECT_EQ(kindChanged.count(), 2);
}

TEST_F(NavBarControllerTest, ScreensObtainOneInstanceByClassName) {
    ControllerRegistry registry;
    Controller* first = obtainController(QStringLiteral("NavBarController"), registry);
    // qobject_cast gives null for an object of another class as well as for a null pointer, so
    // this covers both.
    ASSERT_NE(qobject_cast<NavBarController*>(first), nullptr);
    EXPECT_EQ(obtainController(QStringLiteral("NavBarController"), registry), first);

    // Registered under the shell, it survives a page closing above it.
    registry.pagePushed(QStringLiteral("SomeToolPage"));
    registry.pagePopped();
    EXPECT_EQ(registry.find<NavBarController>(), first);
}

}  // namespace
}  // namespace numbrix
