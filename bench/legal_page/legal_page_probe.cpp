// SPDX-License-Identifier: MIT
#include "legal_page_probe.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/core/controller_factory.h"
#include "app/core/host_services.h"
#include "app/main/app_entry.h"
#include "app/view/navbar/nav_bar_controller.h"
#include "frame_colour_wait.h"
#include "host/host_web_view.h"
#include "host/scene_graph_backend.h"
#include "host/web_engine_sandbox.h"
#include "legal_page_look.h"
#include "support/find_tab_item.h"
#include "support/frame_probe.h"
#include "support/invoke.h"

namespace numbrix::bench {
namespace {

constexpr int kSettingsTab = 3;

// Scene coordinates serve both QTest's clicks and the printed layout. A missing item aborts the
// process, so the parent reports a failed run instead of timing a tap that hit nothing.
QPoint centreOf(QQuickItem* item) {
    if (item == nullptr) {
        qFatal("an item the benchmark taps is missing");
    }
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// Recognises the stack's holder by its "pages" property, among the content item's direct children
// only; the first match wins.
QQuickItem* pageStack(QQuickWindow& window) {
    for (QQuickItem* child : window.contentItem()->childItems()) {
        if (const QVariant pages = child->property("pages"); pages.isValid()) {
            return qvariant_cast<QQuickItem*>(pages);
        }
    }
    qFatal("no page stack");
}

// Events must keep running here, or the transition that clears "busy" would never advance. The
// loop has no limit of its own; the parent's process timeout bounds it.
void waitWhileBusy(QQuickWindow& window) {
    QQuickItem* stack = pageStack(window);
    while (stack->property("busy").toBool()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

// Stands in for the real window towards the application: title and minimum size are ignored, so
// the window keeps the geometry that kProbeX and kProbeY are derived from, and revealWindow sets
// off the run.
class Probe final : public WindowControl {
public:
    Probe(QQuickWindow& window, bool layout, int openings, int restMs)
        : window_(window), layout_(layout), openings_(openings), restMs_(restMs) {}

    void setWindowTitle(const QString&) override {}
    void setWindowMinimumSize(double, double) override {}
    void startupFailed(const QString& message) override {
        std::fprintf(stderr, "start-up failed: %s\n", qPrintable(message));
        QCoreApplication::exit(1);
    }
    void revealWindow() override {
        window_.show();
        // Deferred to the event loop, so the application's call returns before the run starts, and
        // exit(0) finds a running loop to end.
        QTimer::singleShot(0, &window_, [this] {
            run();
            QCoreApplication::exit(0);
        });
    }

private:
    void showSettings() {
        settle(1000);
        auto* nav = qobject_cast<NavBarController*>(
            obtainController(QStringLiteral("NavBarController"), ControllerRegistry::instance()));
        nav->changePage(kSettingsTab);
        settle(500);
    }

    void run() {
        showSettings();
        QQuickItem* entry = findItem(window_.contentItem(), QStringLiteral("entry:Privacy Policy"));
        const QPoint entryAt = centreOf(entry);
        if (layout_) {
            const QPoint tab =
                centreOf(findByClassAndTab(window_.contentItem(), "RailDestination", kSettingsTab));
            // The back control is looked up on the opened page, so the page is opened first and
            // its transition waited out; otherwise the centre could be taken mid-slide.
            QTest::mouseClick(&window_, Qt::LeftButton, {}, entryAt);
            waitWhileBusy(window_);
            settle(200);
            auto* page = qvariant_cast<QQuickItem*>(pageStack(window_)->property("currentItem"));
            const QPoint back = centreOf(findItem(page, QStringLiteral("backButton")));
            // askLayout looks these three names up verbatim and accepts only lines of exactly
            // three space-separated parts.
            std::printf("settings_tab %d %d\nprivacy_entry %d %d\nback_button %d %d\n", tab.x(),
                        tab.y(), entryAt.x(), entryAt.y(), back.x(), back.y());
            return;
        }
        for (int i = 0; i < openings_; ++i) {
            QTest::mouseMove(&window_, entryAt);
            // Only the first opening rests; with REST 300 the waits are 300, 0, 0 and so on.
            settle(i == 0 ? restMs_ : 0);
            const PageTimes times = msToPageColour(
                window_, [&] { QTest::mouseClick(&window_, Qt::LeftButton, {}, entryAt); }, 30000);
            // The parent ignores the first word and starts a new opening at each "drawn" line.
            printPageTimes(i == 0 ? "first" : "again", times);
            settle(300);
            // Closed through the stack, not by a tap, and waited out so that the next click lands
            // on the entry again.
            invoke(pageStack(window_), "popPage");
            waitWhileBusy(window_);
            settle(300);
        }
    }

    QQuickWindow& window_;
    bool layout_;
    int openings_;
    int restMs_;
};

}  // namespace

// Expects argv[1] to exist, which main checks. Returns 2 for missing arguments, 1 when start-up
// fails, otherwise the event loop's exit code.
int runLegalPageProbe(int argc, char** argv) {
    const bool layout = std::strcmp(argv[1], "--layout") == 0;
    if (!layout && argc < 5) {
        std::fprintf(stderr, "usage: --layout | --measure PAGE N REST\n");
        return 2;
    }
    if (!layout) {
        qputenv("NUMBRIX_PRIVACY_URL", argv[2]);
    }
    // Text that is not a number reads as 0, which becomes one opening here and no rest below.
    const int openings = layout ? 0 : std::clamp(std::atoi(argv[3]), 1, 100);
    const int restMs = layout ? 0 : std::clamp(std::atoi(argv[4]), 0, 5000);
    QTemporaryDir documents;  // never the user's real settings
    qputenv("NUMBRIX_DOCUMENTS_DIR", documents.path().toUtf8());
    // Must be set before QGuiApplication is constructed, which is when Qt picks its platform
    // plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // As quantora's main() starts.
    host::allowWebEngineWithoutSandboxForRoot();
    host::chooseSceneGraphBackend();
    host::prepareWebViewBeforeApp();
    QGuiApplication app(argc, argv);
    QQmlEngine engine;
    QQuickWindow window;
    window.setGeometry(kWindowX, kWindowY, kWindowWidth, kWindowHeight);
    window.setColor(QColor(0xF6, 0xF7, 0xF9));
    // Declared after the window it refers to, so it is destroyed first.
    Probe probe(window, layout, openings, restMs);
    host::HostWebView webView(engine);
    HostServices services;
    services.window = &probe;
    // The layout needs no web engine: the page then offers the browser.
    services.webView = layout ? nullptr : &webView;
    if (numbrixAppEntry(&services, &engine, &window, 0, nullptr) != 0) {
        return 1;
    }
    return QGuiApplication::exec();
}

}  // namespace numbrix::bench
