// SPDX-License-Identifier: MIT
// quantora: owns the process, the event loop and the top-level window, starts
// Qt Quick, provides the platform services and hands over to the application
// library. No application logic lives here.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlEngine>
#include <QQuickWindow>

#include <cstdio>
#include <string>
#include <vector>

#include "app/core/app_title.h"
#include "app/main/app_entry.h"
#include "host/app_library.h"
#include "host/close_on_signal.h"
#include "host/frame_scheduling.h"
#include "host/host_connectivity.h"
#include "host/host_url_launcher.h"
#include "host/host_web_view.h"
#include "host/host_window_control.h"
#include "host/scene_graph_backend.h"
#include "host/web_engine_sandbox.h"

#ifdef Q_OS_LINUX
#include "host/font_config_preload.h"
#include "host/program_bus.h"
#endif
#ifdef Q_OS_WIN
#include "host/windows/com_apartment.h"
#include "host/windows/command_line.h"
#include "host/windows/console_close_requests.h"
#include "host/windows/debug_console.h"
#include "host/windows/system_theme_follower.h"
#include "host/windows/uia_announcer.h"
#include "host/windows/window_icon.h"
#endif

namespace {

Q_LOGGING_CATEGORY(lcHost, "numbrix.host.main", QtInfoMsg)

constexpr int kWindowX = 10;
constexpr int kWindowY = 10;
constexpr int kWindowWidth = 980;
constexpr int kWindowHeight = 760;

int fail(const QString& message) {
    std::fprintf(stderr, "quantora: %s\n", message.toLocal8Bit().constData());
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    QElapsedTimer sinceStart;
    sinceStart.start();
    // Before any thread exists: it sets an environment variable.
    numbrix::host::allowWebEngineWithoutSandboxForRoot();
#ifdef Q_OS_LINUX
    // Overlaps the font configuration's load with the display connection.
    numbrix::host::FontConfigPreload fontConfig;
#endif

#ifdef Q_OS_WIN
    // Output goes to the console the program was started from (or one of its
    // own under a debugger); the UI thread is a COM single-threaded apartment.
    numbrix::windows::attachStartupConsole();
    // From here to the end of main a console event (Ctrl+C, closing the
    // console) asks for the normal close instead of ending the process; one
    // that comes before the window exists waits for it.
    const numbrix::windows::ConsoleCloseRequests consoleEvents;
    const numbrix::windows::ComApartment com;
    qCDebug(lcHost) << "COM apartment of the UI thread:"
                    << (numbrix::windows::inSingleThreadedApartment() ? "single-threaded"
                                                                      : "not single-threaded");
    // argv holds only what the ANSI code page can spell; the wide command
    // line gives every argument in full, as UTF-8.
    std::vector<std::string> appArguments = numbrix::windows::commandLineArguments();
#else
    // The application object strips options it knows (-reverse, -style ...)
    // from argv, so the application's arguments are copied first, unchanged.
    std::vector<std::string> appArguments(argv + (argc > 0 ? 1 : 0), argv + argc);
#endif

    std::vector<const char*> texts;
    texts.reserve(appArguments.size());
    for (const std::string& text : appArguments) {
        texts.push_back(text.c_str());
    }

    numbrix::host::chooseSceneGraphBackend();
    numbrix::host::drawFramesWithoutIdleDelay();
    numbrix::host::prepareWebViewBeforeApp();  // nothing at all under the software scene graph
    QGuiApplication app(argc, argv);
#ifdef Q_OS_LINUX
    // Asked to show an answer while the program runs, a second start hands
    // it to the window already open, which comes to the front, and ends:
    // every search would otherwise leave a window behind. Without --show=
    // the program opens a window of its own, as it always did.
    if (const char* show = numbrix::showArgument(static_cast<int>(texts.size()), texts.data());
        show != nullptr && *show != '\0' &&
        numbrix::host::handShowRequestToRunningProgram(QString::fromUtf8(show))) {
        return 0;
    }
#endif
    QGuiApplication::setApplicationName(QString::fromUtf8(numbrix::kAppTitle));
    QGuiApplication::setApplicationDisplayName(QString::fromUtf8(numbrix::kAppTitle));
    // The desktop entry's name: Wayland's app id, so the task switcher shows
    // the installed icon (X11 matches the window class "Numbrix" instead).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Numbrix"));

    QQmlEngine engine;
    QQuickWindow window;
    window.setTitle(QString::fromUtf8(numbrix::kAppTitle));
    window.setGeometry(kWindowX, kWindowY, kWindowWidth, kWindowHeight);
    window.setColor(QColor(0xF6, 0xF7, 0xF9));
#ifdef Q_OS_WIN
    // Before the first show, so a dark title bar never flashes light.
    const numbrix::windows::SystemThemeFollower followSystemTheme(window);
    numbrix::windows::setWindowIconFromResources(window);
#endif
    QObject::connect(&window, &QQuickWindow::sceneGraphError, &app,
                     [](QQuickWindow::SceneGraphError, const QString& message) {
                         std::fprintf(stderr, "quantora: cannot draw the window: %s\n",
                                      message.toLocal8Bit().constData());
                         QCoreApplication::exit(1);
                     });
    QObject::connect(&engine, &QQmlEngine::quit, &app, &QCoreApplication::quit);
    QObject::connect(&engine, &QQmlEngine::exit, &app, &QCoreApplication::exit);

    // The platform services, registered before the application starts.
    numbrix::host::HostConnectivity connectivity(numbrix::host::makePlatformConnectivitySource());
    numbrix::host::HostUrlLauncher urlLauncher;
    numbrix::host::HostWebView webView(engine);
    numbrix::host::HostWindowControl windowControl(window, sinceStart);
    windowControl.afterFirstFrame([&connectivity] {
        numbrix::host::keepFrameSchedulingToThisProcess();
        connectivity.startSource();
    });
    numbrix::HostServices services;
    services.connectivity = &connectivity;
    qCDebug(lcHost) << "registered connectivity";
    services.urlLauncher = &urlLauncher;
    qCDebug(lcHost) << "registered URL launcher";
    services.webView = &webView;
    qCDebug(lcHost) << "registered web view";
    services.window = &windowControl;
    qCDebug(lcHost) << "registered window size";
#ifdef Q_OS_LINUX
    numbrix::host::ProgramBus programBus(window);
    windowControl.afterFirstFrame([&programBus] { programBus.start(); });
    services.showRequests = &programBus;
    qCDebug(lcHost) << "registered show requests";
#endif
#ifdef Q_OS_WIN
    // Qt for Windows is built without accessibility: the announcements go to
    // UI Automation from here.
    numbrix::windows::UiaAnnouncer announcer(window);
    services.announcer = &announcer;
    qCDebug(lcHost) << "registered screen reader announcer";
#endif

    numbrix::host::AppLibrary library(QCoreApplication::applicationDirPath());
    numbrix::AppEntryFunction entry = library.load();
    if (entry == nullptr) {
        return fail(QStringLiteral("cannot load the application library: ") +
                    library.errorString());
    }

#ifdef Q_OS_LINUX
    // The application's entry adds its fonts, the font database's first use.
    fontConfig.wait();
#endif
    if (entry(&services, &engine, &window, static_cast<int>(texts.size()), texts.data()) != 0) {
        return fail(QStringLiteral("the application could not start"));
    }

    numbrix::host::closeWindowOnTerminationSignals(window);
    // The window (declared after the engine) goes first, taking the frame's
    // items with it, then the engine.
    return QGuiApplication::exec();
}
