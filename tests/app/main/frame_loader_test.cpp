// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <optional>

#include "app/kit/app_navigation.h"
#include "app/main/frame_loader.h"
#include "app/view/calculator/calculator_screens.h"
#include "support/qt_application.h"

namespace numbrix {
namespace {

// Each test makes its own FrameLoader on the stack over the engine and window held here, so the
// loader is gone before either of them. showFrame waits through showAndWait and then looks the
// result up with builtFrame; tests that check the answer itself call showAndWait directly.
class FrameLoaderTest : public test::QtApplicationTest {
protected:
    // Shows the frame and runs the event loop until the loader answers.
    std::optional<QString> showAndWait(FrameLoader& loader) {
        // Three outcomes come back: no value when the loader never answered, an empty string for
        // success, and a text that describes the failure.
        std::optional<QString> answer;
        loader.show([&answer](const QString& failure) { answer = failure; });
        QDeadlineTimer deadline(20000);
        // processEvents returns once nothing is pending, so the loop keeps polling until the
        // callback has run or 20 seconds have passed; a loader that stays silent fails the test
        // instead of blocking the run.
        while (!answer && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        return answer;
    }

    // The frame `loader` builds in a window `width` wide; null, with the
    // loader's answer reported, when it built none.
    QQuickItem* showFrame(FrameLoader& loader, int width) {
        window.resize(width, 760);
        // A timeout becomes "no answer", so one comparison with the empty string catches both a
        // failure and silence. It is an EXPECT, so the lookup below still runs and callers must
        // check for null.
        EXPECT_EQ(showAndWait(loader).value_or(QStringLiteral("no answer")), QString());
        return builtFrame();
    }

    QQuickItem* builtFrame() const {
        for (QQuickItem* item : window.contentItem()->childItems()) {
            // QML adds a generated suffix to the class name of a type, as in MyApp_QMLTYPE_3, so
            // the prefix is compared and not the whole name.
            if (QString::fromLatin1(item->metaObject()->className()).startsWith("MyApp")) {
                return item;
            }
        }
        return nullptr;
    }

    // The window goes first, taking the frame with it, then the engine (as
    // in the host).
    QQmlEngine engine;
    QQuickWindow window;
};

TEST_F(FrameLoaderTest, BuildsTheFrameInTheWindowOnceCompiled) {
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    FrameLoader loader(engine, window);
    loader.startCompiling();

    const std::optional<QString> failure = showAndWait(loader);
    // An ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(failure.has_value()) << "the loader never answered";
    EXPECT_EQ(*failure, QString());
    QQuickItem* frame = builtFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->hasActiveFocus());
}

TEST_F(FrameLoaderTest, PageStackIsBuiltAfterTheFirstFrameAndTakesTheShell) {
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    FrameLoader loader(engine, window);
    QQuickItem* frame = showFrame(loader, 980);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->property("pages").value<QQuickItem*>(), nullptr)
        << "the first frame is built without the page stack";

    // The window has been hidden so far, so the stack had no first frame to follow.
    window.show();
    QDeadlineTimer deadline(20000);
    while (frame->property("pages").value<QQuickItem*>() == nullptr && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    auto* pages = frame->property("pages").value<QQuickItem*>();
    ASSERT_NE(pages, nullptr) << "no page stack after the first frame";
    EXPECT_EQ(pages->property("depth").toInt(), 1);
    auto* shell = frame->property("shell").value<QQuickItem*>();
    EXPECT_EQ(pages->property("currentItem").value<QQuickItem*>(), shell);
    EXPECT_TRUE(shell->hasActiveFocus()) << "typing still reaches the calculator";
}

// A tap that opens a page while the page stack is still compiling on the
// loader thread (a fresh engine has not compiled it yet) waits for the
// compile and opens the page, instead of being lost.
TEST_F(FrameLoaderTest, PageAskedForWhileTheStackCompilesOpensOnceItIsBuilt) {
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    FrameLoader loader(engine, window);
    QQuickItem* frame = showFrame(loader, 560);
    ASSERT_NE(frame, nullptr);
    // The window stays hidden in this test, so the step that follows the first frame is invoked by
    // hand. The test runs no event loop from here to the push, so the push itself has to see the
    // compile through.
    QMetaObject::invokeMethod(frame, "afterFirstFrame");
    ASSERT_EQ(frame->property("pages").value<QQuickItem*>(), nullptr)
        << "the stack is compiled on the loader thread, not at once";

    QQmlComponent page(&engine);
    page.setData("import QtQuick\nItem {}", QUrl());
    // A QML singleton belongs to its engine, so this is the instance that the frame's QML gets as
    // well.
    auto* navigation =
        engine.singletonInstance<AppNavigation*>(qmlTypeId("Numbrix", 1, 0, "AppNavigation"));
    ASSERT_NE(navigation, nullptr);
    const QVariant opened =
        navigation->push(QVariant::fromValue(&page), QStringLiteral("ProbePage"));
    auto* pages = frame->property("pages").value<QQuickItem*>();
    ASSERT_NE(pages, nullptr) << "the stack was not built for the page";
    EXPECT_EQ(pages->property("depth").toInt(), 2);
    // Checked as well because the comparison below would also hold if both sides were null.
    EXPECT_NE(opened.value<QQuickItem*>(), nullptr);
    EXPECT_EQ(pages->property("currentItem").value<QQuickItem*>(), opened.value<QQuickItem*>());
}

TEST_F(FrameLoaderTest, FirstScreenIsBuiltInThePoolAndShownByTheCalculatorTab) {
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    FrameLoader loader(engine, window);
    loader.startCompiling();
    window.resize(980, 760);
    ASSERT_EQ(showAndWait(loader).value_or(QStringLiteral("no answer")), QString());
    CalculatorScreens* screens = CalculatorScreens::of(engine);
    ASSERT_NE(screens, nullptr);
    QQuickItem* standard = screens->standard();
    ASSERT_NE(standard, nullptr) << "the first screen is built with the frame";
    EXPECT_EQ(screens->scientific(), nullptr);

    window.show();
    QDeadlineTimer deadline(20000);
    while (!standard->isVisible() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    EXPECT_TRUE(standard->isVisible()) << "the calculator tab shows the screen built first";
    EXPECT_EQ(standard->window(), &window);
    // Still the pointer from before the window was shown: the tab took over the prebuilt screen
    // and no second one replaced it.
    EXPECT_EQ(screens->standard(), standard);
}

TEST_F(FrameLoaderTest, FrameThatCannotCompileIsReportedNotBuilt) {
    // Without the module's import path the frame's imports cannot resolve.
    // Qt 6.5 and later have that path (the resources' qt/qml) by default.
    QStringList paths = engine.importPathList();
    // The same resource folder can be listed as a URL or as a resource path, so both spellings go.
    paths.removeAll(QStringLiteral("qrc:/qt/qml"));
    paths.removeAll(QStringLiteral(":/qt/qml"));
    engine.setImportPathList(paths);
    FrameLoader loader(engine, window);

    const std::optional<QString> failure = showAndWait(loader);
    ASSERT_TRUE(failure.has_value()) << "the loader never answered";
    EXPECT_TRUE(failure->contains(QStringLiteral("MyApp.qml"))) << failure->toStdString();
    EXPECT_TRUE(window.contentItem()->childItems().isEmpty());
}

}  // namespace
}  // namespace numbrix
