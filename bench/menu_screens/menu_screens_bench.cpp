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
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "app/core/controller_factory.h"
#include "app/core/host_services.h"
#include "app/main/app_entry.h"
#include "app/view/navbar/nav_bar_controller.h"
#include "support/frame_probe.h"
#include "support/sample_runs.h"

namespace {

using numbrix::bench::findItem;
using numbrix::bench::Medians;
using numbrix::bench::screenBenchMain;
using numbrix::bench::rssAnonMiB;
using numbrix::bench::settle;

constexpr int kMenuTab = 1;
constexpr int kLongInputDigits = 1000;
// Not a goal, a check that nothing grows out of hand with a huge input.
constexpr int kHugeInputDigits = 10000;
const char* const kTools[] = {"Area",          "BMI",   "Data",        "Discount", "Length", "Mass",
                              "Number System", "Speed", "Temperature", "Time",     "Volume"};

// One sample, in this process: prints "name value" lines.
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
        QTimer::singleShot(0, &window_, [this] { run(); });
    }

private:
    template <class Action>
    double msToFrame(Action action) {
        return numbrix::bench::msToFrame(window_, action);
    }

    void print(const char* name, double value) {
        std::printf("%s %.4f\n", name, value);
        std::fflush(stdout);
    }

    // The frame's page stack (MyApp.pages).
    QQuickItem* pageStack() {
        for (QQuickItem* child : window_.contentItem()->childItems()) {
            if (const QVariant pages = child->property("pages"); pages.isValid()) {
                return qvariant_cast<QQuickItem*>(pages);
            }
        }
        qFatal("no page stack");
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

    numbrix::NavBarController* navigation() {
        return qobject_cast<numbrix::NavBarController*>(numbrix::obtainController(
            QStringLiteral("NavBarController"), numbrix::ControllerRegistry::instance()));
    }

    // Memory as the program uses it: frames come from the render loop alone
    // (a grabbed image would stay in the heap and be counted).
    void runMemory() {
        settle(1000);
        print("settled_rss_anon_mib", rssAnonMiB());
        navigation()->changePage(kMenuTab);
        settle(1500);
        print("menu_rss_anon_mib", rssAnonMiB());
        QQuickItem* menu = findItem(window_.contentItem(), QStringLiteral("menuScreen"));
        for (int at = 0; at < static_cast<int>(std::size(kTools)); ++at) {
            QMetaObject::invokeMethod(menu, "open", Q_ARG(QVariant, at));
            waitIdle();
            settle(200);
            closePage();
            settle(200);
        }
        print("all_tools_rss_anon_mib", rssAnonMiB());
        QCoreApplication::exit(0);
    }

    void run() {
        if (memoryOnly_) {
            runMemory();
            return;
        }
        window_.grabWindow();
        settle(1000);
        auto* navigation = qobject_cast<numbrix::NavBarController*>(numbrix::obtainController(
            QStringLiteral("NavBarController"), numbrix::ControllerRegistry::instance()));

        // Reference: a tab whose screen exists already.
        navigation->changePage(2);
        window_.grabWindow();
        print("ref_built_tab_ms", msToFrame([&] { navigation->changePage(0); }));
        print("menu_first_showing_ms", msToFrame([&] { navigation->changePage(kMenuTab); }));
        // The screens' components load in the background after that frame.
        settle(1500);

        QQuickItem* menu = findItem(window_.contentItem(), QStringLiteral("menuScreen"));
        QQmlComponent empty(&engine_);
        empty.setData("import Numbrix\nToolPage { title: \"Empty\" }", QUrl());
        print("ref_empty_page_ms", msToFrame([&] {
                  QMetaObject::invokeMethod(
                      pageStack(), "pushPage", Q_ARG(QVariant, QVariant::fromValue(&empty)),
                      Q_ARG(QVariant, QStringLiteral("Empty")), Q_ARG(QVariant, QVariant()));
              }));
        waitIdle();
        closePage();

        int index = 0;
        for (const char* tool : kTools) {
            std::string name = std::string("open_") + tool + "_ms";
            std::replace(name.begin(), name.end(), ' ', '_');
            const int at = index++;
            print(name.c_str(),
                  msToFrame([&] { QMetaObject::invokeMethod(menu, "open", Q_ARG(QVariant, at)); }));
            waitIdle();
            closePage();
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
        QMetaObject::invokeMethod(length, "clearAll");
        for (int i = 0; i < digits; ++i) {
            QMetaObject::invokeMethod(length, "addNumber",
                                      Q_ARG(QString, QString::number(1 + i % 9)));
        }
        QMetaObject::invokeMethod(menu, "open", Q_ARG(QVariant, 4));
        waitIdle();
        // The keys must reach the page's keyboard listener, or this measures nothing.
        QKeyEvent probeKey(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
        QCoreApplication::sendEvent(&window_, &probeKey);
        if (length->property("input").toString().size() != digits + 1) {
            qFatal("the key did not reach the Length screen");
        }
        QMetaObject::invokeMethod(length, "backspace");
        constexpr int kPresses = 40;
        std::vector<double> frames;
        for (int i = 0; i < kPresses; ++i) {
            for (const auto& [key, text] : {std::pair{Qt::Key_5, QStringLiteral("5")},
                                            std::pair{Qt::Key_Backspace, QString()}}) {
                frames.push_back(msToFrame([&] {
                    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
                    QCoreApplication::sendEvent(&window_, &press);
                    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
                    QCoreApplication::sendEvent(&window_, &release);
                }));
            }
        }
        std::sort(frames.begin(), frames.end());
        print((prefix + "_key_ms").c_str(), frames[frames.size() / 2]);
        print((prefix + "_key_slowest_ms").c_str(), frames.back());

        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kPresses; ++i) {
            QMetaObject::invokeMethod(length, "addNumber", Q_ARG(QString, QStringLiteral("5")));
            QMetaObject::invokeMethod(length, "backspace");
        }
        print(("ref_" + prefix + "_controller_ms").c_str(),
              static_cast<double>(timer.nsecsElapsed()) / 1e6 / (2 * kPresses));
        closePage();
    }

    QQuickWindow& window_;
    QQmlEngine& engine_;
    bool memoryOnly_;
};

}  // namespace

int main(int argc, char** argv) {
    return screenBenchMain<Probe>(argc, argv, 5, "Menu tab", 120000, [](Medians& m) {
        std::printf("menu first showing / built tab switch   %6.2f  (goal 50 ms: %.2f of it)\n",
                    m["menu_first_showing_ms"] / m["ref_built_tab_ms"],
                    m["menu_first_showing_ms"] / 50.0);
        double slowestOpen = 0;
        for (const char* tool : kTools) {
            std::string name = std::string("open_") + tool + "_ms";
            std::replace(name.begin(), name.end(), ' ', '_');
            slowestOpen = std::max(slowestOpen, m[name]);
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
