// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickItem>

#include "app/view/calculator/calculator_screens.h"
#include "support/qt_application.h"

namespace numbrix {
namespace {

// Checks how CalculatorScreens builds and lends its screens. A screen is built on the first
// request for its kind, starts hidden and without a parent, and is the same item on every later
// request here. A slot borrows it by becoming its parent item, and release() takes it back only
// from the slot that still holds it.
class CalculatorScreensTest : public test::QtApplicationTest {
protected:
    QQmlEngine engine;
};

TEST_F(CalculatorScreensTest, EachKindIsBuiltOnceHiddenAndLentUntilGivenBack) {
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    CalculatorScreens screens(engine);

    QQuickItem* standard = screens.screen(QStringLiteral("standard"));
    ASSERT_NE(standard, nullptr);
    EXPECT_FALSE(standard->isVisible());
    EXPECT_EQ(standard->parentItem(), nullptr);
    EXPECT_EQ(screens.standard(), standard);
    EXPECT_EQ(screens.scientific(), nullptr) << "the other kind is built only when asked for";
    // An unknown kind falls back to the standard screen and builds nothing new.
    EXPECT_EQ(screens.screen(QStringLiteral("anything else")), standard);

    QQuickItem* scientific = screens.screen(QStringLiteral("scientific"));
    ASSERT_NE(scientific, nullptr);
    EXPECT_NE(scientific, standard);
    EXPECT_EQ(screens.screen(QStringLiteral("scientific")), scientific);

    // A slot borrows the screen; another slot that no longer shows it cannot
    // take it away.
    QQuickItem slot;
    QQuickItem otherSlot;
    standard->setParentItem(&slot);
    standard->setVisible(true);
    // The parent is `slot`, so a release in the name of `otherSlot` must leave both parent and
    // visibility alone.
    screens.release(standard, &otherSlot);
    EXPECT_EQ(standard->parentItem(), &slot);
    EXPECT_TRUE(standard->isVisible());

    screens.release(standard, &slot);
    EXPECT_EQ(standard->parentItem(), nullptr);
    EXPECT_FALSE(standard->isVisible());
    EXPECT_EQ(screens.screen(QStringLiteral("standard")), standard) << "given back, not rebuilt";
}

}  // namespace
}  // namespace numbrix
