// SPDX-License-Identifier: MIT
// The Currency tab, measured in the running application (offscreen,
// software scene graph, a 980 x 760 window, as quantora starts):
// - each page's opening: the finance menu's tile action up to the first frame
//   of the page (a fresh page and controller every time), against pushing an
//   empty tool page;
// - a key on each page up to the next frame, early in a session and after a
//   thousand more, against the same key on the controller alone;
// - a keystroke in the currency picker's search field up to the next frame
//   (the list is filtered through the controller), against the filter alone;
// - private memory (RssAnon) after 60 and after 120 openings and closings.
// Each sample is two fresh processes (memory is measured without grabbed
// images); the figures are medians.
//
// usage: currency_screens_bench [samples]   (default 3)
#include <QGuiApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTimer>

#include <map>
#include <string>

#include "app/core/controller_factory.h"
#include "app/core/host_services.h"
#include "app/main/app_entry.h"
#include "app/view/navbar/nav_bar_controller.h"
#include "support/frame_probe.h"
#include "support/sample_runs.h"

namespace {

using numbrix::bench::findItem;
using numbrix::bench::median;
using numbrix::bench::Medians;
using numbrix::bench::screenBenchMain;
using numbrix::bench::msToFrame;
using numbrix::bench::rssAnonMiB;
using numbrix::bench::settle;

constexpr int kCurrencyTab = 2;
constexpr int kGstTile = 0;
constexpr int kCurrencyTile = 1;
constexpr int kOpenings = 7;
constexpr int kPresses = 40;

class Probe final : public numbrix::WindowControl {
public:
    Probe(QQuickWindow& window, QQmlEngine& engine, bool memoryOnly)
        : window_(window), engine_(engine), memoryOnly_(memoryOnly) {}

    void setWindowTitle(const QString&) override {}
    void setWindowMinimumSize(double, double) override {}
    void startupFailed(const QString& message) override {
        std::fprintf(stderr, "start-up failed: %s\n", qPrintable(message));
        QCoreApplication::exit(1);
    }
    void revealWindow() override {
        window_.show();
        QTimer::singleShot(0, &window_, [this] { memoryOnly_ ? runMemory() : run(); });
    }

private:
    void print(const char* name, double value) {
        std::printf("%s %.4f\n", name, value);
        std::fflush(stdout);
    }

    QQuickItem* pageStack() {
        for (QQuickItem* child : window_.contentItem()->childItems()) {
            if (const QVariant pages = child->property("pages"); pages.isValid()) {
                return qvariant_cast<QQuickItem*>(pages);
            }
        }
        qFatal("no page stack");
    }

    QQuickItem* currentPage() {
        return qvariant_cast<QQuickItem*>(pageStack()->property("currentItem"));
    }

    QObject* pageController() {
        return qvariant_cast<QObject*>(currentPage()->property("controller"));
    }

    void waitIdle() {
        QQuickItem* stack = pageStack();
        while (stack->property("busy").toBool()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        settle(50);
    }

    void closePage() {
        QMetaObject::invokeMethod(pageStack(), "popPage");
        waitIdle();
    }

    QQuickItem* showMenu() {
        auto* navigation = qobject_cast<numbrix::NavBarController*>(numbrix::obtainController(
            QStringLiteral("NavBarController"), numbrix::ControllerRegistry::instance()));
        navigation->changePage(kCurrencyTab);
        window_.grabWindow();
        settle(300);
        QQuickItem* menu = findItem(window_.contentItem(), QStringLiteral("currencyMenuView"));
        if (menu == nullptr) {
            qFatal("no finance menu");
        }
        return menu;
    }

    void open(QQuickItem* menu, int tile) {
        QMetaObject::invokeMethod(menu, "open", Q_ARG(QVariant, tile));
    }

    void key(int key, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&window_, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&window_, &release);
    }

    // Opening `tile` again and again: the first opening and the median of
    // the others.
    void measureOpenings(QQuickItem* menu, int tile, const char* first, const char* again) {
        std::vector<double> times;
        for (int i = 0; i < kOpenings; ++i) {
            times.push_back(msToFrame(window_, [&] { open(menu, tile); }));
            waitIdle();
            closePage();
        }
        print(first, times.front());
        times.erase(times.begin());
        print(again, median(times));
    }

    // A digit and backspace, each up to its frame: the median and the slowest.
    void measureKeys(const char* name, const char* slowest) {
        std::vector<double> frames;
        for (int i = 0; i < kPresses; ++i) {
            frames.push_back(msToFrame(window_, [&] { key(Qt::Key_5, QStringLiteral("5")); }));
            frames.push_back(msToFrame(window_, [&] { key(Qt::Key_Backspace, QString()); }));
        }
        print(name, median(frames));
        std::sort(frames.begin(), frames.end());
        print(slowest, frames.back());
    }

    void measureCurrencyPage(QQuickItem* menu) {
        open(menu, kCurrencyTile);
        waitIdle();
        QObject* controller = pageController();
        key(Qt::Key_7, QStringLiteral("7"));  // the keys must reach the page's listener
        if (controller->property("input").toString() != QStringLiteral("7")) {
            qFatal("the key did not reach the currency page");
        }
        measureKeys("currency_key_ms", "currency_key_slowest_ms");
        // A long session: a thousand more keys, then the same measure.
        for (int i = 0; i < 500; ++i) {
            key(Qt::Key_5, QStringLiteral("5"));
            key(Qt::Key_Backspace, QString());
        }
        measureKeys("currency_key_late_ms", "currency_key_late_slowest_ms");

        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kPresses; ++i) {
            QMetaObject::invokeMethod(controller, "addNumber", Q_ARG(QString, QStringLiteral("5")));
            QMetaObject::invokeMethod(controller, "backspace");
        }
        print("ref_controller_key_ms",
              static_cast<double>(timer.nsecsElapsed()) / 1e6 / (2 * kPresses));

        measureSearch(controller);
        closePage();
    }

    void measureSearch(QObject* controller) {
        QMetaObject::invokeMethod(currentPage(), "openCurrencySheet", Q_ARG(QVariant, 0));
        settle(400);
        key(Qt::Key_D, QStringLiteral("d"));
        if (controller->property("searchText").toString() != QStringLiteral("d")) {
            qFatal("the keystroke did not reach the search field");
        }
        key(Qt::Key_Backspace, QString());
        const std::pair<int, QString> keystrokes[] = {
            {Qt::Key_D, QStringLiteral("d")}, {Qt::Key_O, QStringLiteral("o")},
            {Qt::Key_L, QStringLiteral("l")}, {Qt::Key_Backspace, QString()},
            {Qt::Key_Backspace, QString()},   {Qt::Key_Backspace, QString()},
        };
        std::vector<double> frames;
        for (int round = 0; round < 10; ++round) {
            for (const auto& [code, text] : keystrokes) {
                frames.push_back(msToFrame(window_, [&] { key(code, text); }));
            }
        }
        print("search_key_ms", median(frames));
        std::sort(frames.begin(), frames.end());
        print("search_key_slowest_ms", frames.back());

        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kPresses; ++i) {
            QMetaObject::invokeMethod(controller, "filter", Q_ARG(QString, QStringLiteral("dol")));
            QMetaObject::invokeMethod(controller, "filter", Q_ARG(QString, QString()));
        }
        print("ref_filter_ms", static_cast<double>(timer.nsecsElapsed()) / 1e6 / (2 * kPresses));
        key(Qt::Key_Escape, QString());
        settle(400);
    }

    void measureGstPage(QQuickItem* menu) {
        open(menu, kGstTile);
        waitIdle();
        key(Qt::Key_7, QStringLiteral("7"));
        if (pageController()->property("amount").toString() != QStringLiteral("7")) {
            qFatal("the key did not reach the GST page");
        }
        measureKeys("gst_key_ms", "gst_key_slowest_ms");
        closePage();
    }

    void run() {
        window_.grabWindow();
        settle(1000);
        QQuickItem* menu = showMenu();

        QQmlComponent empty(&engine_);
        empty.setData("import Numbrix\nToolPage { title: \"Empty\" }", QUrl());
        std::vector<double> references;
        for (int i = 0; i < kOpenings; ++i) {
            references.push_back(msToFrame(window_, [&] {
                QMetaObject::invokeMethod(
                    pageStack(), "pushPage", Q_ARG(QVariant, QVariant::fromValue(&empty)),
                    Q_ARG(QVariant, QStringLiteral("Empty")), Q_ARG(QVariant, QVariant()));
            }));
            waitIdle();
            closePage();
        }
        print("ref_empty_page_ms", median(references));

        measureOpenings(menu, kCurrencyTile, "open_currency_first_ms", "open_currency_ms");
        measureOpenings(menu, kGstTile, "open_gst_first_ms", "open_gst_ms");
        measureCurrencyPage(menu);
        measureGstPage(menu);
        QCoreApplication::exit(0);
    }

    // Memory as the program uses it: frames come from the render loop alone.
    void openAndClose(QQuickItem* menu, int times) {
        for (int i = 0; i < times; ++i) {
            open(menu, i % 2 == 0 ? kCurrencyTile : kGstTile);
            waitIdle();
            settle(30);
            closePage();
        }
        settle(500);
    }

    void runMemory() {
        settle(1000);
        QQuickItem* menu = showMenu();
        settle(500);
        print("menu_rss_anon_mib", rssAnonMiB());
        openAndClose(menu, 60);
        print("after_60_openings_rss_anon_mib", rssAnonMiB());
        openAndClose(menu, 60);
        print("after_120_openings_rss_anon_mib", rssAnonMiB());
        QCoreApplication::exit(0);
    }

    QQuickWindow& window_;
    QQmlEngine& engine_;
    bool memoryOnly_;
};

}  // namespace

int main(int argc, char** argv) {
    return screenBenchMain<Probe>(argc, argv, 3, "Currency tab", 180000, [](Medians& m) {
        const double slowestOpen = std::max({m["open_currency_ms"], m["open_gst_ms"],
                                             m["open_currency_first_ms"], m["open_gst_first_ms"]});
        const double key = std::max(m["currency_key_ms"], m["gst_key_ms"]);
        std::printf("slowest page opening / empty page       %6.2f  (goal 50 ms: %.2f of it)\n",
                    slowestOpen / m["ref_empty_page_ms"], slowestOpen / 50.0);
        std::printf("key to frame / controller alone         %6.1f  (goal 16 ms: %.2f of it)\n",
                    key / m["ref_controller_key_ms"], key / 16.0);
        std::printf("key late in a session / early           %6.2f\n",
                    m["currency_key_late_ms"] / m["currency_key_ms"]);
        std::printf("search keystroke / filter alone         %6.1f  (goal 16 ms: %.2f of it)\n",
                    m["search_key_ms"] / m["ref_filter_ms"], m["search_key_ms"] / 16.0);
        std::printf("memory, openings 61-120 - openings 1-60 %6.2f MiB\n",
                    m["after_120_openings_rss_anon_mib"] - m["after_60_openings_rss_anon_mib"]);
    });
}
