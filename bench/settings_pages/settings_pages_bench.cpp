// SPDX-License-Identifier: MIT
// The Settings tab, measured in the running application (offscreen, software
// scene graph, a 980 x 760 window, the host's real web-view service):
// - each information page's opening: the settings entry's action up to the
//   first frame of the page, the first time (the page compiles) and again,
//   against pushing an empty tool page;
// - a legal page: the entry's action up to the page's own first frame (title
//   bar and overlay), and up to its local page reported loaded, the first
//   time (the web engine starts) and again;
// - private memory (RssAnon) with the Settings tab shown, after 30 openings
//   and 60 openings of the information pages, after the first legal page
//   opened and closed, and after 20, 40 and 60 more (whether closing a page
//   gives back what opening it took).
// Each sample is two fresh processes (memory is measured without grabbed
// images); the figures are medians.
//
// usage: settings_pages_bench [samples]   (default 3)
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/core/host_services.h"
#include "app/view/settings/legal_page_session.h"
#include "host/host_web_view.h"
#include "support/frame_probe.h"
#include "support/sample_runs.h"
#include "support/screen_probe.h"

namespace {

using numbrix::LegalPageSession;
using numbrix::bench::median;
using numbrix::bench::Medians;
using numbrix::bench::rssAnonMiB;
using numbrix::bench::screenBenchMain;
using numbrix::bench::settle;

constexpr int kSettingsTab = 3;
constexpr int kPrivacyEntry = 0;
constexpr int kOpenings = 7;
constexpr int kLegalOpenings = 5;

struct InfoPage {
    int entry;
    const char* name;
};
constexpr InfoPage kInfoPages[] = {{2, "faq"}, {3, "support"}, {4, "about"}};

// No browser here: every launch fails, as on a machine without one.
class NoBrowser final : public numbrix::UrlLauncher {
public:
    bool launchUrl(const QUrl&) override { return false; }
};

class Probe final : public numbrix::bench::ScreenProbe {
public:
    Probe(QQuickWindow& window, QQmlEngine& engine, bool memoryOnly)
        : ScreenProbe(window, engine, memoryOnly), webView_(engine) {}

    // The host's real web view service; no browser.
    void addServices(numbrix::HostServices& services) {
        services.urlLauncher = &noBrowser_;
        services.webView = &webView_;
    }

private:
    QQuickItem* showSettings() { return showTab(kSettingsTab, QStringLiteral("settingsView")); }

    // Runs the event loop until the legal page on top reports its page
    // loaded; false when it failed or took longer than a minute.
    bool waitLoaded() {
        auto* session = currentPage()->findChild<LegalPageSession*>();
        QElapsedTimer clock;
        clock.start();
        while (session != nullptr && clock.elapsed() < 60000) {
            switch (session->state()) {
                case LegalPageSession::State::Loaded:
                    return true;
                case LegalPageSession::State::FailedBeforeInitialization:
                case LegalPageSession::State::FailedAfterInitialization:
                    return false;
                default:
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
            }
        }
        return false;
    }

    void measureInfoPage(QQuickItem* settings, const InfoPage& page) {
        printOpenings(
            kOpenings, [&] { open(settings, page.entry); },
            std::string("open_") + page.name + "_first_ms",
            std::string("open_") + page.name + "_ms");
    }

    void measureLegalPage(QQuickItem* settings) {
        std::vector<double> frames;
        std::vector<double> loads;
        for (int i = 0; i < kLegalOpenings; ++i) {
            QElapsedTimer sinceTap;
            sinceTap.start();
            frames.push_back(frameMs([&] { open(settings, kPrivacyEntry); }));
            if (!waitLoaded()) {
                qFatal("the local page did not load");
            }
            loads.push_back(static_cast<double>(sinceTap.nsecsElapsed()) / 1e6);
            settle(100);
            closePage();
        }
        print("legal_frame_first_ms", frames.front());
        print("legal_loaded_first_ms", loads.front());
        frames.erase(frames.begin());
        loads.erase(loads.begin());
        print("legal_frame_ms", median(frames));
        print("legal_loaded_ms", median(loads));
    }

    void run() override {
        window().grabWindow();
        settle(1000);
        QQuickItem* settings = showSettings();

        print("ref_empty_page_ms", emptyPageMs(kOpenings));

        for (const InfoPage& page : kInfoPages) {
            measureInfoPage(settings, page);
        }
        measureLegalPage(settings);
        QCoreApplication::exit(0);
    }

    void openLegalPages(QQuickItem* settings, int times) {
        for (int i = 0; i < times; ++i) {
            open(settings, kPrivacyEntry);
            waitIdle();
            if (!waitLoaded()) {
                qFatal("the local page did not load");
            }
            settle(100);
            closePage();
        }
        settle(1500);
    }

    void openInfoPages(QQuickItem* settings, int rounds) {
        for (int i = 0; i < rounds; ++i) {
            for (const InfoPage& page : kInfoPages) {
                open(settings, page.entry);
                waitIdle();
                closePage();
            }
        }
        settle(500);
    }

    void runMemory() override {
        settle(1000);
        QQuickItem* settings = showSettings();
        settle(500);
        print("settings_tab_rss_anon_mib", rssAnonMiB());
        openInfoPages(settings, 10);
        print("after_30_info_pages_rss_anon_mib", rssAnonMiB());
        openInfoPages(settings, 10);
        print("after_60_info_pages_rss_anon_mib", rssAnonMiB());
        openLegalPages(settings, 1);
        print("after_first_legal_page_rss_anon_mib", rssAnonMiB());
        openLegalPages(settings, 20);
        print("after_21_legal_pages_rss_anon_mib", rssAnonMiB());
        openLegalPages(settings, 20);
        print("after_41_legal_pages_rss_anon_mib", rssAnonMiB());
        openLegalPages(settings, 20);
        print("after_61_legal_pages_rss_anon_mib", rssAnonMiB());
        QCoreApplication::exit(0);
    }

    NoBrowser noBrowser_;
    numbrix::host::HostWebView webView_;
};

}  // namespace

int main(int argc, char** argv) {
    // The legal page loads a local page; the folder outlives the probe.
    QTemporaryDir pages;
    const QString page = QDir(pages.path()).filePath(QStringLiteral("privacy.html"));
    QFile html(page);
    if (!html.open(QIODevice::WriteOnly) ||
        html.write("<html><body><h1>Privacy Policy</h1><p>A local page.</p></body></html>") < 0) {
        return 1;
    }
    html.close();
    qputenv("NUMBRIX_PRIVACY_URL", QUrl::fromLocalFile(page).toEncoded());
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS")) {
        // Chromium refuses its sandbox as root (benchmark machines only).
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox");
    }
    numbrix::host::prepareWebViewBeforeApp();  // as the host does
    return screenBenchMain<Probe>(argc, argv, 3, "Settings tab", 300000, [](Medians& m) {
        double slowestInfo = 0;
        for (const InfoPage& page : kInfoPages) {
            slowestInfo = std::max({slowestInfo, m[std::string("open_") + page.name + "_first_ms"],
                                    m[std::string("open_") + page.name + "_ms"]});
        }
        const double legalFrame = std::max(m["legal_frame_first_ms"], m["legal_frame_ms"]);
        std::printf("slowest information page / empty page     %6.2f  (goal 50 ms: %.2f of it)\n",
                    slowestInfo / m["ref_empty_page_ms"], slowestInfo / 50.0);
        std::printf("legal page's own frame / empty page       %6.2f  (goal 50 ms: %.2f of it)\n",
                    legalFrame / m["ref_empty_page_ms"], legalFrame / 50.0);
        std::printf("legal page loaded, first / again          %6.2f\n",
                    m["legal_loaded_first_ms"] / m["legal_loaded_ms"]);
        std::printf(
            "memory, the web engine's first start      %6.2f MiB\n",
            m["after_first_legal_page_rss_anon_mib"] - m["after_60_info_pages_rss_anon_mib"]);
        std::printf("memory, information pages 1-30            %6.2f MiB\n",
                    m["after_30_info_pages_rss_anon_mib"] - m["settings_tab_rss_anon_mib"]);
        std::printf("memory, information pages 31-60           %6.2f MiB\n",
                    m["after_60_info_pages_rss_anon_mib"] - m["after_30_info_pages_rss_anon_mib"]);
        std::printf(
            "memory, legal pages 2-21                  %6.2f MiB\n",
            m["after_21_legal_pages_rss_anon_mib"] - m["after_first_legal_page_rss_anon_mib"]);
        std::printf(
            "memory, legal pages 22-41                 %6.2f MiB\n",
            m["after_41_legal_pages_rss_anon_mib"] - m["after_21_legal_pages_rss_anon_mib"]);
        std::printf(
            "memory, legal pages 42-61                 %6.2f MiB\n",
            m["after_61_legal_pages_rss_anon_mib"] - m["after_41_legal_pages_rss_anon_mib"]);
    });
}
