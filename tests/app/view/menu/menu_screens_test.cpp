// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

#include "app/view/menu/menu_screens.h"
#include "support/log_capture.h"
#include "support/qt_application.h"

namespace numbrix {
namespace {

class MenuScreensTest : public test::QtApplicationTest {
protected:
    MenuScreensTest() { engine.addImportPath(QStringLiteral("qrc:/qt/qml")); }

    QQmlEngine engine;
};

// Linear converters set the unit picker's height; the others keep their
// screen's own. The controllers are the first ones handed over.
TEST_F(MenuScreensTest, PagesAreBuiltWithTheirToolsControllerTitleAndPickerShare) {
    MenuScreens screens(engine);
    QObject area;
    QObject bmi;
    QObject other;
    const int count = static_cast<int>(MenuScreens::tools().size());
    QVariantList controllers;
    for (int i = 0; i < count; ++i) {
        controllers.append(QVariant::fromValue(i == 0 ? &area : i == 1 ? &bmi : &other));
    }
    EXPECT_FALSE(screens.prepared());
    screens.prepare(controllers);
    EXPECT_TRUE(screens.prepared());
    screens.prepare(QVariantList(count, QVariant::fromValue(&other)));

    const QVariantMap areaPage = screens.pageProperties(0);
    EXPECT_EQ(areaPage.value(QStringLiteral("controller")).value<QObject*>(), &area);
    EXPECT_EQ(areaPage.value(QStringLiteral("title")).toString(), QStringLiteral("Area"));
    EXPECT_DOUBLE_EQ(areaPage.value(QStringLiteral("pickerShare")).toDouble(), 0.7);

    const QVariantMap bmiPage = screens.pageProperties(1);
    EXPECT_EQ(bmiPage.value(QStringLiteral("controller")).value<QObject*>(), &bmi);
    EXPECT_FALSE(bmiPage.contains(QStringLiteral("pickerShare")));

    EXPECT_TRUE(screens.pageProperties(count).isEmpty());
    EXPECT_TRUE(screens.pageProperties(-1).isEmpty());
}

// Every tool's screen compiles and is kept: the background load and an
// earlier tap share the component. A tool that does not exist gives none,
// with a warning.
TEST_F(MenuScreensTest, EveryToolsScreenCompilesAndIsKept) {
    MenuScreens screens(engine);
    QQmlComponent* tapped = screens.component(4);
    ASSERT_NE(tapped, nullptr) << "Length";
    screens.loadComponents();
    QTest::qWait(100);
    const int count = static_cast<int>(MenuScreens::tools().size());
    for (int i = 0; i < count; ++i) {
        QQmlComponent* component = screens.component(i);
        ASSERT_NE(component, nullptr) << i;
        EXPECT_TRUE(component->isReady()) << i;
    }
    EXPECT_EQ(screens.component(4), tapped);

    const test::LogCapture log;
    EXPECT_EQ(screens.component(count), nullptr);
    EXPECT_EQ(screens.component(-1), nullptr);
    EXPECT_EQ(log.messages().size(), 2);
}

}  // namespace
}  // namespace numbrix
