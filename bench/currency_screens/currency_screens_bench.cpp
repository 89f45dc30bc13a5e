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
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickItem>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "support/frame_probe.h"
#include "support/invoke.h"
#include "support/sample_runs.h"
#include "support/screen_probe.h"

namespace {

using numbrix::bench::median;
using numbrix::bench::Medians;
using numbrix::bench::rssAnonMiB;
using numbrix::bench::screenBenchMain;
using numbrix::bench::settle;

constexpr int kCurrencyTab = 2;
constexpr int kGstTile = 0;
constexpr int kCurrencyTile = 1;
constexpr int kOpenings = 7;
constexpr int kPresses = 40;

class Probe final : public numbrix::bench::ScreenProbe {
public:
    using ScreenProbe::ScreenProbe;

private:
    QObject* pageController() {
        return qvariant_cast<QObject*>(currentPage()->property("controller"));
    }

    QQuickItem* showMenu() { return showTab(kCurrencyTab, QStringLiteral("currencyMenuView")); }

    // A digit and backspace, each up to its frame: the median and the slowest.
    void measureKeys(const char* name, const char* slowest) {
        std::vector<double> frames;
        for (int i = 0; i < kPresses; ++i) {
            frames.push_back(frameMs([&] { pressKey(Qt::Key_5, QStringLiteral("5")); }));
            frames.push_back(frameMs([&] { pressKey(Qt::Key_Backspace, QString()); }));
        }
        print(name, median(frames));
        std::sort(frames.begin(), frames.end());
        print(slowest, frames.back());
    }

    void measureCurrencyPage(QQuickItem* menu) {
        open(menu, kCurrencyTile);
        waitIdle();
        QObject* controller = pageController();
        pressKey(Qt::Key_7, QStringLiteral("7"));  // the keys must reach the page's listener
        if (controller->property("input").toString() != QStringLiteral("7")) {
            qFatal("the key did not reach the currency page");
        }
        measureKeys("currency_key_ms", "currency_key_slowest_ms");
        // A long session: a thousand more keys, then the same measure.
        for (int i = 0; i < 500; ++i) {
            pressKey(Qt::Key_5, QStringLiteral("5"));
            pressKey(Qt::Key_Backspace, QString());
        }
        measureKeys("currency_key_late_ms", "currency_key_late_slowest_ms");

        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kPresses; ++i) {
            numbrix::bench::invoke(controller, "addNumber", Q_ARG(QString, QStringLiteral("5")));
            numbrix::bench::invoke(controller, "backspace");
        }
        print("ref_controller_key_ms",
              static_cast<double>(timer.nsecsElapsed()) / 1e6 / (2 * kPresses));

        measureSearch(controller);
        closePage();
    }

    void measureSearch(QObject* controller) {
        numbrix::bench::invoke(currentPage(), "openCurrencySheet", Q_ARG(QVariant, 0));
        settle(400);
        pressKey(Qt::Key_D, QStringLiteral("d"));
        if (controller->property("searchText").toString() != QStringLiteral("d")) {
            qFatal("the keystroke did not reach the search field");
        }
        pressKey(Qt::Key_Backspace, QString());
        const std::pair<int, QString> keystrokes[] = {
            {Qt::Key_D, QStringLiteral("d")}, {Qt::Key_O, QStringLiteral("o")},
            {Qt::Key_L, QStringLiteral("l")}, {Qt::Key_Backspace, QString()},
            {Qt::Key_Backspace, QString()},   {Qt::Key_Backspace, QString()},
        };
        std::vector<double> frames;
        for (int round = 0; round < 10; ++round) {
            for (const auto& [code, text] : keystrokes) {
                frames.push_back(frameMs([&] { pressKey(code, text); }));
            }
        }
        print("search_key_ms", median(frames));
        std::sort(frames.begin(), frames.end());
        print("search_key_slowest_ms", frames.back());

        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kPresses; ++i) {
            numbrix::bench::invoke(controller, "filter", Q_ARG(QString, QStringLiteral("dol")));
            numbrix::bench::invoke(controller, "filter", Q_ARG(QString, QString()));
        }
        print("ref_filter_ms", static_cast<double>(timer.nsecsElapsed()) / 1e6 / (2 * kPresses));
        pressKey(Qt::Key_Escape, QString());
        settle(400);
    }

    void measureGstPage(QQuickItem* menu) {
        open(menu, kGstTile);
        waitIdle();
        pressKey(Qt::Key_7, QStringLiteral("7"));
        if (pageController()->property("amount").toString() != QStringLiteral("7")) {
            qFatal("the key did not reach the GST page");
        }
        measureKeys("gst_key_ms", "gst_key_slowest_ms");
        closePage();
    }

    void run() override {
        window().grabWindow();
        settle(1000);
        QQuickItem* menu = showMenu();

        print("ref_empty_page_ms", emptyPageMs(kOpenings));

        // Each opening makes a fresh page and controller; the first also compiles.
        printOpenings(
            kOpenings, [&] { open(menu, kCurrencyTile); }, "open_currency_first_ms",
            "open_currency_ms");
        printOpenings(
            kOpenings, [&] { open(menu, kGstTile); }, "open_gst_first_ms", "open_gst_ms");
        measureCurrencyPage(menu);
        measureGstPage(menu);
        QCoreApplication::exit(0);
    }

    void openAndClose(QQuickItem* menu, int times) {
        for (int i = 0; i < times; ++i) {
            open(menu, i % 2 == 0 ? kCurrencyTile : kGstTile);
            waitIdle();
            settle(30);
            closePage();
        }
        settle(500);
    }

    void runMemory() override {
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
