// SPDX-License-Identifier: MIT
#include "transition_probe.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPoint>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "host/frame_scheduling.h"
#include "host/scene_graph_backend.h"
#include "page_transition_pages.h"
#include "support/frame_probe.h"
#include "support/process_cpu.h"
#include "support/sample_runs.h"
#include "support/screen_probe.h"
#include "support/wait_until_quiet.h"

namespace numbrix::bench {
namespace {

// The wait after a tap has to outlast kTapHoldMs, since the release is only posted 80 ms after
// postTap has returned.
constexpr int kQuietMs = 300;

// Every frame the window presents, by the time since `clock` started.
class FrameLog {
public:
    explicit FrameLog(QQuickWindow& window) {
        connection_ = QObject::connect(&window, &QQuickWindow::frameSwapped, [this] {
            frames_.push_back(static_cast<double>(clock_.nsecsElapsed()) / 1e6);
        });
        clock_.start();
    }
    // The connection has no context object and its lambda holds `this`, so Qt would go on calling
    // it after the log is gone; hence the disconnect here and the deleted copies.
    ~FrameLog() { QObject::disconnect(connection_); }
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;

    // Moves time zero to now. measure() calls it just before posting the opening press, so the
    // frame times that follow count from that press.
    void restart() {
        frames_.clear();
        clock_.start();
    }
    double now() const { return static_cast<double>(clock_.nsecsElapsed()) / 1e6; }
    // A live view that grows with each new frame and is emptied by restart(); copy it to keep the
    // frames up to one moment.
    const std::vector<double>& frames() const { return frames_; }

private:
    QElapsedTimer clock_;
    std::vector<double> frames_;
    QMetaObject::Connection connection_;
};

// Scene coordinates, which postTap takes as positions in the window. An untransformed 100 x 40
// item at (20, 300) gives (70, 320).
QPointF centreOf(QQuickItem* item) {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

// How long a tap holds the button down: about what a mouse click or a
// finger's tap takes.
constexpr int kTapHoldMs = 80;

// A tap, posted as the platform delivers one: the press, and the release
// kTapHoldMs later.
void postTap(QQuickWindow& window, QPointF at) {
    const QPointF global = window.mapToGlobal(at);
    // The event queue owns and deletes posted events, so they must come from the heap. The second
    // button argument is the state after the event: left held here, none at the release.
    QCoreApplication::postEvent(&window, new QMouseEvent(QEvent::MouseButtonPress, at, at, global,
                                                         Qt::LeftButton, Qt::LeftButton, {}));
    // Returns before the release is posted, so the caller must keep the event loop running. The
    // point is captured by value: the release lands where the press did even if the item has
    // moved. With the window as context, the timer is dropped if the window goes first.
    QTimer::singleShot(kTapHoldMs, &window, [&window, at, global] {
        QCoreApplication::postEvent(
            &window, new QMouseEvent(QEvent::MouseButtonRelease, at, at, global, Qt::LeftButton,
                                     Qt::NoButton, {}));
    });
}

// The first frame at or after `from`, in ms after it; -1 when none.
double firstFrameAfter(const std::vector<double>& frames, double from) {
    // Frames are logged in time order, so the first match is the nearest: with frames at 10, 95
    // and 110 and `from` 80, the result is 15.
    for (double at : frames) {
        if (at >= from) {
            return at - from;
        }
    }
    return -1;
}

void postKey(QQuickWindow& window, int key, const QString& text) {
    QCoreApplication::postEvent(&window,
                                new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
    QCoreApplication::postEvent(&window,
                                new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
}

// A running total; callers use the difference between two readings.
double cpuMs() {
    return processCpuMs(QCoreApplication::applicationPid());
}

// The longest time between two frames in [from, to], and their count.
struct Cadence {
    int frames = 0;
    double longestGapMs = 0;
};

// Both bounds are inclusive. Frames at 5, 21, 60 and 200 over [0, 100] give 3 frames and a longest
// gap of 39 ms. The wait before the first frame is not a gap, and fewer than two frames leave the
// gap at 0.
Cadence cadenceOf(const std::vector<double>& frames, double from, double to) {
    Cadence cadence;
    // Negative means no frame seen yet; logged times start at 0.
    double last = -1;
    for (double at : frames) {
        if (at < from || at > to) {
            continue;
        }
        ++cadence.frames;
        if (last >= 0) {
            cadence.longestGapMs = std::max(cadence.longestGapMs, at - last);
        }
        last = at;
    }
    return cadence;
}

class Probe final : public ScreenProbe {
public:
    using ScreenProbe::ScreenProbe;

    // runProbe is given the type, not an object, so runTransitionProbe passes the options through
    // these statics and must set them before that call.
    enum class Mode { layout, measure, shots };
    static inline Mode mode = Mode::measure;
    static inline int width = 980;
    static inline QString shotsDir;

private:
    // There is no memory run here; asking for one ends the process with a failure code.
    void runMemory() override { QCoreApplication::exit(1); }

    void run() override {
        if (width != window().width()) {
            window().resize(width, 760);
        }
        settle(1500);  // the page stack is built a moment after the first frame
        switch (mode) {
            case Mode::layout:
                printLayout();
                break;
            case Mode::measure:
                measure();
                break;
            case Mode::shots:
                takeShots();
                break;
        }
        QCoreApplication::exit(0);
    }

    // The entry of `page`, on its tab (shown first).
    QQuickItem* entryOf(const TransitionPage& page) {
        // Callers read the clock and the CPU time after this returns, which keeps the tab change
        // out of a page's figures. The item is looked up once the tab has settled, and afresh for
        // each opening.
        navigation()->changePage(page.tab);
        waitUntilQuiet(window(), kQuietMs);
        return namedItem(QString::fromLatin1(page.entry));
    }

    // The wide layout's rail destination of tab `tab`.
    QQuickItem* tabButton(int tab) {
        QQuickItem* found = findTab(window().contentItem(), tab);
        if (found == nullptr) {
            qFatal("no rail destination %d", tab);
        }
        return found;
    }

    // Depth first, a parent before its children. The class name is matched by its start because
    // QML appends a generated suffix to it. The class test also matters for the tab number: an
    // item without a `tab` property would read as 0.
    static QQuickItem* findTab(QQuickItem* item, int tab) {
        if (QByteArray(item->metaObject()->className()).startsWith("RailDestination") &&
            item->property("tab").toInt() == tab) {
            return item;
        }
        for (QQuickItem* child : item->childItems()) {
            if (QQuickItem* found = findTab(child, tab)) {
                return found;
            }
        }
        return nullptr;
    }

    QQuickItem* backButton() {
        // Searched under the current page only, so that a back control elsewhere in the window is
        // not picked.
        QQuickItem* back = findItem(currentPage(), QStringLiteral("backButton"));
        if (back == nullptr) {
            qFatal("the page has no back control");
        }
        return back;
    }

    void printLayout() {
        for (const TransitionPage& page : kTransitionPages) {
            const QPointF entry = centreOf(entryOf(page));
            std::printf("%s %d %d\n", page.name, qRound(entry.x()), qRound(entry.y()));
        }
        // The loop above ended on the last page's tab, so the first page's tab is brought back
        // before a page is opened to locate its back control.
        entryOf(kTransitionPages[0]);  // the menu shown again
        open(namedItem(QStringLiteral("menuScreen")), 0);
        waitIdle();
        const QPointF back = centreOf(backButton());
        std::printf("back %d %d\n", qRound(back.x()), qRound(back.y()));
        closePage();
        // The tabs that hold the entries of kTransitionPages; a page added on another tab needs
        // its tab here too.
        for (const int tab : {1, 3}) {
            const QPointF at = centreOf(tabButton(tab));
            std::printf("tab%d %d %d\n", tab, qRound(at.x()), qRound(at.y()));
        }
        std::fflush(stdout);
    }

    // The reference: "12×3=" typed on the standard calculator, each key
    // drawn; the CPU time of the five keys.
    double calculationCpuMs() {
        navigation()->changePage(0);
        waitUntilQuiet(window(), kQuietMs);
        const double before = cpuMs();
        const std::pair<int, const char*> keys[] = {{Qt::Key_1, "1"},
                                                    {Qt::Key_2, "2"},
                                                    {Qt::Key_Asterisk, "*"},
                                                    {Qt::Key_3, "3"},
                                                    {Qt::Key_Equal, "="}};
        for (const auto& [key, text] : keys) {
            postKey(window(), key, QString::fromLatin1(text));
            // Waiting after each key lets it be drawn on its own; posted together, several keys
            // could share one frame and make the reference too cheap.
            waitUntilQuiet(window(), 50);
        }
        const double cpu = cpuMs() - before;
        // Escape comes after the CPU reading, so resetting the calculator for the next run is not
        // charged to the five keys.
        postKey(window(), Qt::Key_Escape, QString());
        waitUntilQuiet(window(), kQuietMs);
        return cpu;
    }

    void measure() {
        FrameLog log(window());
        std::vector<double> calculations;
        for (int i = 0; i < 3; ++i) {
            calculations.push_back(calculationCpuMs());
        }
        print("calculation_cpu_ms", median(calculations));
        for (const TransitionPage& page : kTransitionPages) {
            // At 560 wide "about" prints nothing; the parent then finds no CPU figure for it and
            // leaves out its rows.
            if (width < 600 && !page.narrowToo) {
                continue;
            }
            for (int i = 0; i < kTransitionOpenings; ++i) {
                // Openings after the first share one name, so "length_again" lines appear three
                // times per process. The parent gathers them under that name and takes the median
                // over all rounds.
                const std::string name = std::string(page.name) + (i == 0 ? "_first" : "_again");
                QQuickItem* entry = entryOf(page);
                const double before = cpuMs();
                log.restart();
                postTap(window(), centreOf(entry));
                waitUntilQuiet(window(), kQuietMs);
                const std::vector<double> opening = log.frames();
                // The test for no frames also guards opening.front() below.
                if (opening.empty() || currentPage() == nullptr ||
                    findItem(currentPage(), QStringLiteral("backButton")) == nullptr) {
                    qFatal("%s did not open (frames %d, depth %d)", page.name,
                           static_cast<int>(opening.size()),
                           pageStack()->property("depth").toInt());
                }
                // The log is not restarted for the close, so both taps lie on one time line and
                // the closing figures count from closeAt. If closeAt is 900, the release is due at
                // 980, and a frame at 985 gives a close_after_release of 5 ms.
                const double closeAt = log.now();
                postTap(window(), centreOf(backButton()));
                waitUntilQuiet(window(), kQuietMs);
                // Covers both the open and the close, including the waits for quiet after each.
                const double cpu = cpuMs() - before;
                const std::vector<double>& frames = log.frames();
                // Splitting at closeAt keeps the idle stretch between the end of the opening and
                // the back tap out of the longest gap.
                const Cadence open = cadenceOf(frames, 0, closeAt);
                const Cadence close = cadenceOf(frames, closeAt, log.now());
                print(name + "_first_change_ms", opening.front());
                // Counts from the nominal release time, 80 ms after the press; a timer that fires
                // late adds its delay to the figure.
                print(name + "_after_release_ms", firstFrameAfter(frames, kTapHoldMs));
                print(name + "_close_first_change_ms", firstFrameAfter(frames, closeAt));
                print(name + "_close_after_release_ms",
                      firstFrameAfter(frames, closeAt + kTapHoldMs));
                print(name + "_cpu_ms", cpu);
                print(name + "_frames", open.frames + close.frames);
                print(name + "_longest_gap_ms", std::max(open.longestGapMs, close.longestGapMs));
                // Depth 1 means only the root page is left. The next opening relies on this, as it
                // starts from the tab's own screen.
                if (pageStack()->property("depth").toInt() != 1) {
                    qFatal("%s did not close", page.name);
                }
            }
        }
    }

    // Length opened and closed, a picture of the window every 40 ms of
    // each transition.
    void takeShots() {
        // QImage::save does not create directories.
        QDir().mkpath(shotsDir);
        // Takes five pictures, at 40 to 200 ms from the call, named like "open-040ms.png". Call it
        // straight after postTap, so that its clock starts close to the press.
        auto shoot = [&](const char* phase) {
            QElapsedTimer clock;
            clock.start();
            for (int at = 40; at <= 200; at += 40) {
                // Events are handled while waiting, since the posted press, the release timer and
                // the animation all need the event loop; a plain sleep would freeze the
                // transition.
                while (clock.elapsed() < at) {
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
                }
                window().grabWindow().save(QStringLiteral("%1/%2-%3ms.png")
                                               .arg(shotsDir, QString::fromLatin1(phase))
                                               .arg(at, 3, 10, QLatin1Char('0')));
            }
            waitUntilQuiet(window(), kQuietMs);
        };
        postTap(window(), centreOf(entryOf(kTransitionPages[0])));
        shoot("open");
        postTap(window(), centreOf(backButton()));
        shoot("close");
    }
};

}  // namespace

int runTransitionProbe(int argc, char** argv) {
    // Qt picks its platform plugin when the application object is constructed, so this has to be
    // set before then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Needs argc of at least 2; main() only calls this when the first argument starts with "--".
    const std::string what = argv[1];
    Probe::mode = what == "--layout"  ? Probe::Mode::layout
                  : what == "--shots" ? Probe::Mode::shots
                                      : Probe::Mode::measure;
    // Without a width, 980 is used. Text that is not a number reads as 0 and is raised to 400.
    Probe::width = argc > 2 ? std::clamp(std::atoi(argv[2]), 400, 2000) : 980;
    if (Probe::mode == Probe::Mode::shots) {
        if (argc < 4) {
            std::fprintf(stderr, "usage: --shots WIDTH DIR\n");
            return 2;
        }
        Probe::shotsDir = QString::fromLocal8Bit(argv[3]);
    }
    // As quantora's main() starts.
    host::chooseSceneGraphBackend();
    host::drawFramesWithoutIdleDelay();
    return runProbe<Probe>(argc, argv, false);
}

}  // namespace numbrix::bench
