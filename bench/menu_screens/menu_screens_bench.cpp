// SPDX-License-Identifier: MIT
// The Menu tab, measured in the running application (offscreen, software
// scene graph, a 980 x 760 window, as quantora starts):
// - the menu's first showing: selecting the tab up to the first frame that
//   shows it (this is when the tools' controllers are registered), against
//   switching to a tab that is already built (the calculator);
// - each tool: its tile's action up to the first frame of its page, against
//   pushing an empty tool page;
// - a key on the Length converter with a 1 000-digit input, up to the next
//   frame, against the same key on the controller alone;
// - private memory (RssAnon) once every tool has been opened and closed,
//   against the figure a second after the first frame.
// A "frame" is what grabWindow makes: polish, synchronise and render the
// scene, as the render loop would. Each sample is two fresh processes (the
// menu's first showing happens once per run; memory is measured without
// grabbed images); the figures are medians.
//
// usage: menu_screens_bench [samples]   (default 5)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QQuickItem>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/core/controller_factory.h"
#include "app/view/navbar/nav_bar_controller.h"
#include "support/frame_probe.h"
#include "support/invoke.h"
#include "support/sample_runs.h"
#include "support/screen_probe.h"

namespace {

using numbrix::bench::Medians;
using numbrix::bench::rssAnonMiB;
using numbrix::bench::screenBenchMain;
using numbrix::bench::settle;

constexpr int kMenuTab = 1;
constexpr int kLongInputDigits = 1000;
// Not a goal, a check that nothing grows out of hand with a huge input.
constexpr int kHugeInputDigits = 10000;
const char* const kTools[] = {"Area",          "BMI",   "Data",        "Discount", "Length", "Mass",
                              "Number System", "Speed", "Temperature", "Time",     "Volume"};
constexpr int kLengthTool = 4;

// The figure of a tool's opening: "open_Number_System_ms" and so on.
std::string openFigure(const char* tool) {
    std::string name = std::string("open_") + tool + "_ms";
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

// One sample, in this process: prints "name value" lines.
class Probe final : public numbrix::bench::ScreenProbe {
public:
    using ScreenProbe::ScreenProbe;

private:
    void runMemory() override {
        settle(1000);
        print("settled_rss_anon_mib", rssAnonMiB());
        navigation()->changePage(kMenuTab);
        settle(1500);
        print("menu_rss_anon_mib", rssAnonMiB());
        QQuickItem* menu = namedItem(QStringLiteral("menuScreen"));
        for (int at = 0; at < static_cast<int>(std::size(kTools)); ++at) {
            open(menu, at);
            waitIdle();
            settle(200);
            closePage();
            settle(200);
        }
        print("all_tools_rss_anon_mib", rssAnonMiB());
        QCoreApplication::exit(0);
    }

    void run() override {
        window().grabWindow();
        settle(1000);
        numbrix::NavBarController* tabs = navigation();

        // Reference: a tab whose screen exists already.
        tabs->changePage(2);
        window().grabWindow();
        print("ref_built_tab_ms", frameMs([&] { tabs->changePage(0); }));
        // Not showTab: the menu's first showing is the figure itself.
        print("menu_first_showing_ms", frameMs([&] { tabs->changePage(kMenuTab); }));
        // The screens' components load in the background after that frame.
        settle(1500);

        QQuickItem* menu = namedItem(QStringLiteral("menuScreen"));
        print("ref_empty_page_ms", emptyPageMs(1));

        int index = 0;
        for (const char* tool : kTools) {
            const int at = index++;
            print(openFigure(tool), openingsMs(1, [&] { open(menu, at); }).front());
        }

        measureLongInputKey(menu, kLongInputDigits, "long_input");
        measureLongInputKey(menu, kHugeInputDigits, "huge_input");
        QCoreApplication::exit(0);
    }

    // `digits` typed into the Length converter, then "5" and backspace on
    // the keyboard; figures named `prefix`_key_ms and so on.
    void measureLongInputKey(QQuickItem* menu, int digits, const std::string& prefix) {
        QObject* length = numbrix::obtainController(QStringLiteral("LengthController"),
                                                    numbrix::ControllerRegistry::instance());
        numbrix::bench::invoke(length, "clearAll");
        for (int i = 0; i < digits; ++i) {
            numbrix::bench::invoke(length, "addNumber", Q_ARG(QString, QString::number(1 + i % 9)));
        }
        open(menu, kLengthTool);
        waitIdle();
        // The keys must reach the page's keyboard listener, or this measures nothing.
        QKeyEvent probeKey(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
        QCoreApplication::sendEvent(&window(), &probeKey);
        if (length->property("input").toString().size() != digits + 1) {
            qFatal("the key did not reach the Length screen");
        }
        numbrix::bench::invoke(length, "backspace");
        constexpr int kPresses = 40;
        std::vector<double> frames;
        for (int i = 0; i < kPresses; ++i) {
            for (const auto& [key, text] : {std::pair{Qt::Key_5, QStringLiteral("5")},
                                            std::pair{Qt::Key_Backspace, QString()}}) {
                frames.push_back(frameMs([&] { pressKey(key, text); }));
            }
        }
        std::sort(frames.begin(), frames.end());
        print(prefix + "_key_ms", frames[frames.size() / 2]);
        print(prefix + "_key_slowest_ms", frames.back());

        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kPresses; ++i) {
            numbrix::bench::invoke(length, "addNumber", Q_ARG(QString, QStringLiteral("5")));
            numbrix::bench::invoke(length, "backspace");
        }
        print("ref_" + prefix + "_controller_ms",
              static_cast<double>(timer.nsecsElapsed()) / 1e6 / (2 * kPresses));
        closePage();
    }
};

}  // namespace

int main(int argc, char** argv) {
    return screenBenchMain<Probe>(argc, argv, 5, "Menu tab", 120000, [](Medians& m) {
        std::printf("menu first showing / built tab switch   %6.2f  (goal 50 ms: %.2f of it)\n",
                    m["menu_first_showing_ms"] / m["ref_built_tab_ms"],
                    m["menu_first_showing_ms"] / 50.0);
        double slowestOpen = 0;
        for (const char* tool : kTools) {
            slowestOpen = std::max(slowestOpen, m[openFigure(tool)]);
        }
        std::printf("slowest tool page / empty page          %6.2f  (goal 50 ms: %.2f of it)\n",
                    slowestOpen / m["ref_empty_page_ms"], slowestOpen / 50.0);
        std::printf("key, 1000 digits / controller alone     %6.1f  (goal 16 ms: %.2f of it)\n",
                    m["long_input_key_ms"] / m["ref_long_input_controller_ms"],
                    m["long_input_key_ms"] / 16.0);
        std::printf("memory after every tool - settled       %6.2f MiB (goal at most 8 MiB)\n",
                    m["all_tools_rss_anon_mib"] - m["settled_rss_anon_mib"]);
    });
}
