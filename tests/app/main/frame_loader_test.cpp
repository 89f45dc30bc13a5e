// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>

#include <optional>

#include "app/main/frame_loader.h"
#include "support/qt_application.h"

namespace numbrix {
namespace {

class FrameLoaderTest : public test::QtApplicationTest {
protected:
    // Shows the frame and runs the event loop until the loader answers.
    std::optional<QString> showAndWait(FrameLoader& loader) {
        std::optional<QString> answer;
        loader.show([&answer](const QString& failure) { answer = failure; });
        QDeadlineTimer deadline(20000);
        while (!answer && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        return answer;
    }

    // The window goes first, taking the frame with it, then the engine (as
    // in the host).
    QQmlEngine engine;
    QQuickWindow window;
};

TEST_F(FrameLoaderTest, BuildsTheFrameInTheWindowOnceCompiled) {
    QQuickStyle::setStyle(QStringLiteral("Material"));
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    FrameLoader loader(engine, window);
    loader.startCompiling();

    const std::optional<QString> failure = showAndWait(loader);
    ASSERT_TRUE(failure.has_value()) << "the loader never answered";
    EXPECT_EQ(*failure, QString());
    QQuickItem* frame = nullptr;
    for (QQuickItem* item : window.contentItem()->childItems()) {
        if (QString::fromLatin1(item->metaObject()->className()).startsWith("MyApp")) {
            frame = item;
        }
    }
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->hasActiveFocus());
}

TEST_F(FrameLoaderTest, FrameThatCannotCompileIsReportedNotBuilt) {
    // Without the module's import path the frame's imports cannot resolve.
    FrameLoader loader(engine, window);

    const std::optional<QString> failure = showAndWait(loader);
    ASSERT_TRUE(failure.has_value()) << "the loader never answered";
    EXPECT_TRUE(failure->contains(QStringLiteral("MyApp.qml"))) << failure->toStdString();
    EXPECT_TRUE(window.contentItem()->childItems().isEmpty());
}

}  // namespace
}  // namespace numbrix
