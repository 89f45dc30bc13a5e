// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <memory>

#include "app/core/controller_factory.h"
#include "app/core/controller_registry.h"
#include "support/qt_printers.h"

namespace numbrix {
namespace {

// Records the lifetime events of every probe into one shared log.
QStringList& eventLog() {
    // The log is a function-local static, so it outlives each test and still holds the entries of
    // earlier tests until something clears it.
    static QStringList log;
    return log;
}

// Tag is not used in the body. Each value makes a separate class, so First, Second and Third are
// three controller types to a registry that is asked by type, while the name tells instances of
// one type apart in the log.
template <int Tag>
class Probe : public Controller {
public:
    explicit Probe(QString name) : name_(std::move(name)) {}
    // The + is evaluated before <<, so name and event enter the log as one string, such as
    // "a:destroyed".
    ~Probe() override { eventLog() << name_ + QStringLiteral(":destroyed"); }
    void onInit() override { eventLog() << name_ + QStringLiteral(":init"); }
    void onClose() override { eventLog() << name_ + QStringLiteral(":close"); }

private:
    QString name_;
};

using First = Probe<1>;
using Second = Probe<2>;
using Third = Probe<3>;

class ControllerRegistryTest : public ::testing::Test {
protected:
    void SetUp() override { eventLog().clear(); }
};

TEST_F(ControllerRegistryTest, SecondRegistrationKeepsFirstInstanceAndDropsNewOneWithoutInit) {
    ControllerRegistry registry;
    First* kept = registry.put(std::make_unique<First>("a"));
    // The registry takes ownership of this instance too, but the type is taken: "b" is destroyed
    // inside the call and the pointer to "a" comes back.
    First* again = registry.put(std::make_unique<First>("b"));

    EXPECT_EQ(again, kept);
    EXPECT_EQ(registry.find<First>(), kept);
    // There is no "b:close" either, since an instance that was never initialised is not closed.
    EXPECT_EQ(eventLog(), (QStringList{"a:init", "b:destroyed"}));
}

TEST_F(ControllerRegistryTest, ObtainCreatesOnceAndFindSeesOnlyRegisteredTypes) {
    ControllerRegistry registry;
    EXPECT_EQ(registry.find<First>(), nullptr);
    int made = 0;
    // Counting calls shows that the second obtain() does not even run the factory, rather than
    // running it and dropping the result.
    auto make = [&] {
        ++made;
        return std::make_unique<First>("a");
    };
    First* created = registry.obtain<First>(make);
    EXPECT_EQ(registry.obtain<First>(make), created);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(registry.find<Second>(), nullptr);
    EXPECT_TRUE(registry.isRegistered(typeid(First)));
}

TEST_F(ControllerRegistryTest, ClosingPushedPageDiscardsOnlyItsControllersAfterOnClose) {
    ControllerRegistry registry;
    // Registered before any push, so it belongs to the shell and not to a page.
    registry.put(std::make_unique<First>("shell"));
    registry.pagePushed("tool");
    registry.put(std::make_unique<Second>("tool"));
    registry.pagePushed("nested");
    registry.put(std::make_unique<Third>("nested"));
    // Drops the three ":init" entries, so that the comparisons below see only what the pops cause.
    eventLog().clear();

    registry.pagePopped();
    EXPECT_EQ(eventLog(), (QStringList{"nested:close", "nested:destroyed"}));
    EXPECT_EQ(registry.find<Third>(), nullptr);
    EXPECT_NE(registry.find<Second>(), nullptr);
    EXPECT_EQ(registry.currentPage(), "tool");

    eventLog().clear();
    registry.pagePopped();
    EXPECT_EQ(eventLog(), (QStringList{"tool:close", "tool:destroyed"}));
    EXPECT_NE(registry.find<First>(), nullptr);

    // The shell's page never closes: its controllers live on.
    eventLog().clear();
    // Two pages were pushed and two popped, so this third pop finds only the shell.
    registry.pagePopped();
    EXPECT_TRUE(eventLog().isEmpty());
    EXPECT_NE(registry.find<First>(), nullptr);
}

TEST_F(ControllerRegistryTest, ControllerObtainedAgainAfterItsPageClosedStartsFresh) {
    ControllerRegistry registry;
    registry.pagePushed("currency");
    // Obtained while "currency" is the current page, which ties the controller to that page.
    registry.obtain<Second>([] { return std::make_unique<Second>("old"); });
    registry.pagePopped();
    eventLog().clear();

    // Now under the shell: the new instance is initialised and is not bound to
    // any pushed page, so a later push and pop leaves it alone.
    Second* after = registry.obtain<Second>([] { return std::make_unique<Second>("new"); });
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(eventLog(), (QStringList{"new:init"}));
    registry.pagePushed("other");
    registry.pagePopped();
    EXPECT_EQ(registry.find<Second>(), after);
}

// A page reopened while the old one is still on its way out (its exit
// animation) must not get the old page's controller.
TEST_F(ControllerRegistryTest, DetachedPageHandsOverItsControllersAndANewPageStartsFresh) {
    ControllerRegistry registry;
    registry.put(std::make_unique<First>("shell"));
    registry.pagePushed("currency");
    Second* old = registry.obtain<Second>([] { return std::make_unique<Second>("old"); });
    registry.obtain<Third>([] { return std::make_unique<Third>("old third"); });
    eventLog().clear();

    auto detached = registry.detachPage();
    // The shell's First is not among them: only the two controllers of the pushed page are handed
    // over.
    ASSERT_EQ(detached.size(), 2u);
    EXPECT_EQ(detached[1].get(), old) << "newest first";
    EXPECT_TRUE(eventLog().isEmpty()) << "nothing closed yet";
    // The depth counts pushed pages only; the shell alone is depth 0.
    EXPECT_EQ(registry.pageDepth(), 0);

    registry.pagePushed("currency");
    Second* fresh = registry.obtain<Second>([] { return std::make_unique<Second>("new"); });
    // The old instance is still alive in `detached`, so the new one cannot happen to reuse its
    // address and the comparison means something.
    EXPECT_NE(fresh, old);
    EXPECT_EQ(eventLog(), (QStringList{"new:init"}));
    // Destroying the old instance after its successor was registered under the same type must not
    // take the successor's entry away.
    detached.clear();  // the old page is gone
    EXPECT_EQ(registry.find<Second>(), fresh);
    registry.pagePopped();
    EXPECT_EQ(registry.find<Second>(), nullptr);
    EXPECT_NE(registry.find<First>(), nullptr);
    EXPECT_TRUE(registry.detachPage().empty()) << "the shell never closes";
}

TEST_F(ControllerRegistryTest, RegistryDestroysRemainingControllersNewestFirst) {
    {
        // The inner block ends the registry's life before the log is checked.
        ControllerRegistry registry;
        registry.put(std::make_unique<First>("a"));
        registry.put(std::make_unique<Second>("b"));
        registry.put(std::make_unique<Third>("c"));
        eventLog().clear();
    }
    // The exact list also shows that onClose() is not called here: controllers left at the
    // registry's end are only destroyed.
    EXPECT_EQ(eventLog(), (QStringList{"c:destroyed", "b:destroyed", "a:destroyed"}));
}

TEST_F(ControllerRegistryTest, FactoryByClassNameUsesTheGivenRegistry) {
    // The factory is registered before the registry exists and is handed one when called, so it is
    // not bound to a particular registry.
    registerControllerFactory("RegistryTestProbe", [](ControllerRegistry& registry) {
        return registry.obtain<Third>([] { return std::make_unique<Third>("named"); });
    });
    ControllerRegistry registry;
    Controller* obtained = obtainController("RegistryTestProbe", registry);
    EXPECT_EQ(obtained, registry.find<Third>());
    // The factory goes through obtain(), so asking by name a second time returns the existing
    // controller.
    EXPECT_EQ(obtainController("RegistryTestProbe", registry), obtained);
    EXPECT_EQ(obtainController("NoSuchController", registry), nullptr);
}

}  // namespace
}  // namespace numbrix
