// SPDX-License-Identifier: MIT
#include "key_probe.h"

#include <QColor>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPoint>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "app/core/controller_factory.h"
#include "host/frame_scheduling.h"
#include "host/scene_graph_backend.h"
#include "support/bare_text_window.h"
#include "support/find_tab_item.h"
#include "support/frame_probe.h"
#include "support/process_cpu.h"
#include "support/sample_runs.h"
#include "support/screen_probe.h"
#include "support/wait_until_quiet.h"

namespace numbrix::bench {
namespace {

// Runs one child process of the benchmark and reports on stdout. runKeyProbe reads the arguments,
// settles the frame scheduling, then starts either a bare window or the application under
// AppProbe. Both key-timing paths end in typeAndPrint, which sends keys one at a time through
// keyToFrameMs. The layout path types nothing; it walks the application through its screens and
// prints click positions and check points for the X11 runs.
constexpr int kMenuTab = 1;
constexpr int kLengthTool = 4;  // in the tools menu
constexpr int kFrameTimeoutMs = 2000;
// No key while the last one is still being drawn (a key may make a second
// frame, the display scrolling to its newest line).
constexpr int kQuietMs = 50;

enum class Screen { bare, standard, scientific, converter };

std::optional<Screen> screenNamed(const char* name) {
    const std::string n = name;
    if (n == "bare") {
        return Screen::bare;
    }
    if (n == "standard") {
        return Screen::standard;
    }
    if (n == "scientific") {
        return Screen::scientific;
    }
    if (n == "converter") {
        return Screen::converter;
    }
    return std::nullopt;
}

// A key pressed and released, posted to the window as the platform
// delivers keys (handled on a later turn of the event loop): milliseconds to
// the next frame presented, -1 when none came.
double keyToFrameMs(QQuickWindow& window, int key, const QString& text) {
    QEventLoop loop;
    QElapsedTimer clock;
    double ms = -1;
    // With the loop as context object, a signal emitted on a render thread is queued to this
    // thread, so ms is written and read on one thread only.
    const QMetaObject::Connection swapped =
        QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, [&] {
            // A second frame may be reported before the loop has quit; only the first one counts.
            if (ms < 0) {
                ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
            }
            loop.quit();
        });
    // Without a frame this ends the wait and ms stays -1. The timer is bound to the loop, so one
    // still pending on return goes with it and cannot disturb the next key.
    QTimer::singleShot(kFrameTimeoutMs, &loop, &QEventLoop::quit);
    // Started before posting, so the time in the event queue and the key's handling count too. Any
    // frame ends the wait, including one left over from earlier work, so callers that use the
    // result let the window go quiet first.
    clock.start();
    QCoreApplication::postEvent(&window,
                                new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
    QCoreApplication::postEvent(&window,
                                new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
    loop.exec();
    QObject::disconnect(swapped);
    return ms;
}

// "5" and Backspace in turn, `keys` in all; prints each time and the CPU
// time per key (all of this process's threads, the waits between keys
// included).
void typeAndPrint(QQuickWindow& window, int keys) {
    waitUntilQuiet(window, 200);
    const qint64 pid = QCoreApplication::applicationPid();
    // Read after the quiet wait, which keeps start-up work out of the keys' CPU time.
    const double cpuBefore = processCpuMs(pid);
    for (int i = 0; i < keys; ++i) {
        // Even turns type and odd turns delete, so the text never grows by more than one digit: 40
        // keys are 20 of each.
        const bool digit = i % 2 == 0;
        const double ms = keyToFrameMs(window, digit ? Qt::Key_5 : Qt::Key_Backspace,
                                       digit ? QStringLiteral("5") : QString());
        // A key without a frame is printed as -1, and the parent process then rejects the whole
        // start.
        std::printf("key %.4f\n", ms);
        waitUntilQuiet(window, kQuietMs);
    }
    std::printf("cpu_per_key %.4f\n", (processCpuMs(pid) - cpuBefore) / keys);
    std::fflush(stdout);
}

// Scene coordinates rounded to whole pixels: an unscaled 50 by 30 item at (100, 200) gives (125,
// 215). The item must not be null.
QPoint centreOf(QQuickItem* item) {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// A point that shows one flat colour after a change and another before it,
// so the X11 runs can check that they reached the screen they measure.
bool printMark(const char* name, const QImage& before, const QImage& after) {
    constexpr int kStep = 10;
    // A candidate needs a 9 by 9 patch around it (4 pixels each way). The loops keep that margin
    // from the edges, so pixel() stays inside the image; both images must have the same size.
    constexpr int kFlat = 4;
    // Below the title bar, which every page shares.
    for (int y = 100; y < after.height() - kFlat; y += kStep) {
        for (int x = kFlat; x < after.width() - kFlat; x += kStep) {
            const QRgb colour = after.pixel(x, y);
            if (before.pixel(x, y) == colour) {
                continue;
            }
            bool flat = true;
            for (int dy = -kFlat; dy <= kFlat && flat; ++dy) {
                for (int dx = -kFlat; dx <= kFlat && flat; ++dx) {
                    // The patch must be one colour afterwards, but beforehand it may be mixed, as
                    // long as no pixel already had that colour.
                    flat = after.pixel(x + dx, y + dy) == colour &&
                           before.pixel(x + dx, y + dy) != colour;
                }
            }
            if (flat) {
                // The mask drops alpha, leaving plain RGB for the parent to compare: opaque white,
                // 0xFFFFFFFF, prints as 16777215.
                std::printf("%s %d %d %u\n", name, x, y, colour & 0xFFFFFFu);
                return true;
            }
        }
    }
    return false;
}

// runProbe is given this type, not an object, so the settings travel in static members that must
// be filled in before it is called.
class AppProbe final : public ScreenProbe {
public:
    using ScreenProbe::ScreenProbe;

    static inline bool layout = false;
    static inline Screen screen = Screen::standard;
    static inline int keys = 0;

private:
    // There is no memory measurement here; the non-zero exit code marks such a run as failed.
    void runMemory() override { QCoreApplication::exit(1); }

    void run() override {
        settle(1000);
        if (layout) {
            printLayout();
        } else {
            showScreen();
            checkKeysArrive();
            typeAndPrint(window(), keys);
        }
        QCoreApplication::exit(0);
    }

    // The standard screen needs no step, being the one the application is taken to start on. The
    // waits let each page finish changing before the next lookup or key.
    void showScreen() {
        if (screen == Screen::scientific) {
            navigation()->switchCalculator();
            settle(500);
        } else if (screen == Screen::converter) {
            navigation()->changePage(kMenuTab);
            settle(1500);
            open(namedItem(QStringLiteral("menuScreen")), kLengthTool);
            waitIdle();
            settle(300);
        }
    }

    // A benchmark whose keys reach nothing measures nothing.
    void checkKeysArrive() {
        const char* name = screen == Screen::converter    ? "LengthController"
                           : screen == Screen::scientific ? "ScientificControllers"
                                                          : "CalculatorController";
        const char* property = screen == Screen::converter ? "input" : "expression";
        QObject* controller =
            obtainController(QString::fromLatin1(name), ControllerRegistry::instance());
        const QString before = controller->property(property).toString();
        keyToFrameMs(window(), Qt::Key_5, QStringLiteral("5"));
        // The controller's text decides, not the frame time, since a frame can come for other
        // reasons.
        if (controller->property(property).toString() == before) {
            qFatal("the key did not reach the %s", name);
        }
        // Takes the trial digit away again, so the measured keys start from the text found before.
        keyToFrameMs(window(), Qt::Key_Backspace, QString());
        waitUntilQuiet(window(), 200);
    }

    // The order matters: each position is read while its item is on screen, and each "before"
    // picture is grabbed just ahead of the change it is compared with. The parent accepts the
    // layout only with all five lines.
    void printLayout() {
        QQuickItem* root = window().contentItem();
        const QPoint menuTab = centreOf(findByClassAndTab(root, "RailDestination", kMenuTab));
        const QPoint switchKey = centreOf(namedItem(QStringLiteral("key:sc")));
        std::printf("menu_tab %d %d\nswitch_key %d %d\n", menuTab.x(), menuTab.y(), switchKey.x(),
                    switchKey.y());
        const QImage standard = window().grabWindow();
        navigation()->switchCalculator();
        settle(500);
        const bool scientific = printMark("scientific_mark", standard, window().grabWindow());
        // Switches back first, so the menu is opened from the same calculator as in an X11 run,
        // which goes there straight from start-up.
        navigation()->switchCalculator();
        settle(500);
        navigation()->changePage(kMenuTab);
        settle(1500);
        const QPoint tile = centreOf(namedItem(QStringLiteral("tile:Length")));
        std::printf("length_tile %d %d\n", tile.x(), tile.y());
        const QImage menu = window().grabWindow();
        open(namedItem(QStringLiteral("menuScreen")), kLengthTool);
        waitIdle();
        settle(300);
        const bool converter = printMark("converter_mark", menu, window().grabWindow());
        // qFatal aborts without flushing stdio, so the lines are pushed out first.
        std::fflush(stdout);
        if (!scientific || !converter) {
            qFatal("no point tells the screens apart");
        }
    }
};

int runBare(int argc, char** argv, int keys) {
    QGuiApplication app(argc, argv);
    if (QFontDatabase::addApplicationFont(QStringLiteral(FLOOR_FONT_PATH)) < 0) {
        std::fprintf(stderr, "cannot load %s\n", FLOOR_FONT_PATH);
        return 1;
    }
    QQmlEngine engine;
    QQuickWindow window;
    if (!showBareText(engine, window)) {
        return 1;
    }
    window.show();
    // Runs once exec() has started the event loop; QCoreApplication::exit has no effect before
    // that.
    QTimer::singleShot(0, &window, [&] {
        settle(500);
        typeAndPrint(window, keys);
        QCoreApplication::exit(0);
    });
    return QGuiApplication::exec();
}

}  // namespace

// Reads argv[1] unchecked, so the caller must have made sure it exists. Returns 2 on wrong usage,
// otherwise the exit code of the run.
int runKeyProbe(int argc, char** argv) {
    // Qt picks its platform plugin when the application object is built, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool layout = std::strcmp(argv[1], "--layout") == 0;
    const std::optional<Screen> screen = argc > 2 ? screenNamed(argv[2]) : std::nullopt;
    if (!layout && (argc < 4 || !screen)) {
        std::fprintf(stderr,
                     "usage: --layout | --keys bare|standard|scientific|converter KEYS "
                     "[qt|host]\n");
        return 2;
    }
    // As quantora's main() starts: the host's frame scheduling, or Qt's
    // defaults (the bare window's unless asked).
    const bool bare = screen == Screen::bare;
    // "--keys bare 40" gives qt and "--keys standard 40" gives host; a fifth argument overrides
    // either, and anything but "host" leaves Qt's defaults.
    const std::string scheduling = argc > 4 ? argv[4] : bare ? "qt" : "host";
    host::chooseSceneGraphBackend();
    if (scheduling == "host") {
        host::drawFramesWithoutIdleDelay();
    }
    // At least 2 gives one digit and one Backspace and keeps the division per key valid; text that
    // is no number reads as 0 and becomes 2. The parent expects exactly the count it asked for, so
    // its own must lie within 2 to 1000.
    const int keys = layout ? 0 : std::clamp(std::atoi(argv[3]), 2, 1000);
    if (bare) {
        return runBare(argc, argv, keys);
    }
    AppProbe::layout = layout;
    AppProbe::screen = screen.value_or(Screen::standard);
    AppProbe::keys = keys;
    return runProbe<AppProbe>(argc, argv, false);
}

}  // namespace numbrix::bench
