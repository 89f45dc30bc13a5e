// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

#include "app/core/controller_factory.h"
#include "app/core/controller_registry.h"
#include "app/view/menu/menu_screens.h"
#include "support/log_capture.h"
#include "support/memory_key_value_store.h"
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

// The menu registers its tools' controllers itself, by their class names, in
// tool order; a second call keeps the first ones. Without a frame no page
// opens.
TEST_F(MenuScreensTest, PrepareRegistersEachToolsControllerOnce) {
    test::ScopedMemorySettings settings;
    MenuScreens screens(engine);
    screens.prepare();
    ASSERT_TRUE(screens.prepared());
    const QVariantList& tools = MenuScreens::tools();
    for (int i = 0; i < static_cast<int>(tools.size()); ++i) {
        const QString name = tools[i].toMap().value(QStringLiteral("controller")).toString();
        auto* controller =
            screens.pageProperties(i).value(QStringLiteral("controller")).value<QObject*>();
        ASSERT_NE(controller, nullptr) << name.toStdString();
        EXPECT_EQ(controller, obtainController(name, ControllerRegistry::instance()))
            << name.toStdString();
        EXPECT_EQ(QString::fromLatin1(controller->metaObject()->className()),
                  QStringLiteral("numbrix::") + name);
    }
    QObject* length =
        screens.pageProperties(4).value(QStringLiteral("controller")).value<QObject*>();
    screens.prepare();
    EXPECT_EQ(screens.pageProperties(4).value(QStringLiteral("controller")).value<QObject*>(),
              length);
    EXPECT_FALSE(screens.open(4).isValid()) << "no frame, no page";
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
