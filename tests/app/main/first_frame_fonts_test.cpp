// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFontDatabase>
#include <QLoggingCategory>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QResource>

#include <memory>

#include "app/main/app_fonts.h"
#include "app/main/first_frame_fonts.h"
#include "app/main/frame_loader.h"
#include "app/view/calculator/calculator_screens.h"
#include "support/qt_application.h"

namespace numbrix {
namespace {

// Counts the fonts Qt loads while it exists: the font database logs one
// match for each font its cache does not hold yet.
class FontMatchCounter {
public:
    FontMatchCounter() : previous_(qInstallMessageHandler(&FontMatchCounter::collect)) {
        count() = 0;
        QLoggingCategory::setFilterRules(QStringLiteral("qt.text.font.match.debug=true"));
    }
    ~FontMatchCounter() {
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(previous_);
    }
    FontMatchCounter(const FontMatchCounter&) = delete;
    FontMatchCounter& operator=(const FontMatchCounter&) = delete;

    int matches() const { return count(); }

private:
    static int& count() {
        static int matches = 0;
        return matches;
    }
    static void collect(QtMsgType, const QMessageLogContext& context, const QString& message) {
        if (qstrcmp(context.category, "qt.text.font.match") == 0 &&
            message.startsWith(QLatin1String("QFontDatabasePrivate::match"))) {
            ++count();
        }
    }

    QtMessageHandler previous_;
};

// Qt empties the GUI thread's font cache whenever the font database changes:
// adding a face again and taking it out leaves the database as it was and
// the cache empty, as at start-up. (A window that exists then drops the
// caches again at its next frame, so this comes before the window->)
void emptyFontCache() {
    const QResource face(QStringLiteral(":/assets/fonts/poppins/Poppins_400Regular.ttf"));
    const QByteArray bytes(reinterpret_cast<const char*>(face.data()),
                           static_cast<qsizetype>(face.size()));
    QFontDatabase::removeApplicationFont(QFontDatabase::addApplicationFontFromData(bytes));
}

class FirstFrameFontsTest : public test::QtApplicationTest,
                            public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        ASSERT_TRUE(loadAppFonts());
        emptyFontCache();
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        window = std::make_unique<QQuickWindow>();
    }

    // Builds the frame in a window of `width` and waits until the first
    // screen is on show in it.
    void showFrame(int width, FrameLoader& loader) {
        window->resize(width, 760);
        bool answered = false;
        loader.show([&answered](const QString& failure) {
            EXPECT_EQ(failure, QString());
            answered = true;
        });
        QDeadlineTimer deadline(20000);
        while (!answered && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        ASSERT_TRUE(answered) << "the loader never answered";
        window->show();
        QQuickItem* screen = CalculatorScreens::of(engine)->standard();
        ASSERT_NE(screen, nullptr);
        while (!screen->isVisible() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        ASSERT_TRUE(screen->isVisible());
    }

    // The window goes first, taking the frame with it, then the engine (as
    // in the host).
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
};

TEST_P(FirstFrameFontsTest, FirstFrameFindsEveryFontItLaysOutAlreadyLoaded) {
    const int width = GetParam();
    FrameLoader loader(engine, *window);
    loader.startCompiling();

    FontMatchCounter counter;
    loadFirstFrameFontsAhead(width, &loader);
    // One font per posted call.
    for (std::size_t call = 0; call <= firstFrameFonts(width).size(); ++call) {
        QCoreApplication::sendPostedEvents(&loader);
    }
    const int loadedAhead = counter.matches();
    ASSERT_GE(loadedAhead, static_cast<int>(firstFrameFonts(width).size()))
        << "each font was loaded ahead, from an empty cache";

    showFrame(width, loader);
    EXPECT_EQ(counter.matches(), loadedAhead)
        << "the first frame loaded a font (or a fallback face) that was not loaded ahead";
}

INSTANTIATE_TEST_SUITE_P(WideAndNarrowShell, FirstFrameFontsTest, ::testing::Values(980, 560));

}  // namespace
}  // namespace numbrix
