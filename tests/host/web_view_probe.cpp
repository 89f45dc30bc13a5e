// SPDX-License-Identifier: MIT
// Starts Qt the way quantora does (scene graph, web-view flag, then the
// application object), checks that the web engine is not loaded yet, then
// opens a local page in a QtWebView WebView through the host's web-view
// service and reports what the window shows. Exit code 0 when the page was
// drawn; one line per step on stdout for the test to read (whether the web
// engine and Mesa's OpenGL driver are loaded before the page). With
// --hide-modules the engine has no import paths, as on a machine without the
// QtWebView package.
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <cstring>

#include "host/host_web_view.h"
#include "host/scene_graph_backend.h"

namespace {

QByteArray memoryMaps() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

bool webEngineLoaded() {
    return memoryMaps().contains("libQt6WebEngineCore");
}

// Mesa's OpenGL driver, which an OpenGL context loads on X11.
bool openGLDriverLoaded() {
    const QByteArray maps = memoryMaps();
    return maps.contains("_dri.so") || maps.contains("libGLX_mesa") || maps.contains("libLLVM");
}

void report(const char* line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: web_view_probe PAGE_URL [--hide-modules]\n");
        return 2;
    }
    const bool hideModules = argc > 2 && std::strcmp(argv[2], "--hide-modules") == 0;
    numbrix::host::chooseSceneGraphBackend();
    numbrix::host::prepareWebViewBeforeApp();
    QGuiApplication app(argc, argv);
    const QUrl page = QUrl::fromUserInput(QString::fromLocal8Bit(argv[1]));

    QQmlEngine engine;
    if (hideModules) {
        engine.setImportPathList({});
    }
    QQuickWindow window;
    window.setGeometry(10, 10, 400, 300);
    window.show();
    numbrix::host::HostWebView webView(engine);
    report(webEngineLoaded() ? "engine loaded at start" : "engine not loaded at start");
    report(openGLDriverLoaded() ? "OpenGL driver loaded at start"
                                : "OpenGL driver not loaded at start");
    if (!webView.prepare()) {
        report("web view not available");
        return 1;
    }
    report(webEngineLoaded() ? "engine loaded by prepare" : "engine still not loaded");

    // outcome: 0 while loading, 1 loaded, 2 failed.
    QQmlComponent component(&engine);
    component.setData(R"(import QtQuick
import QtWebView
WebView {
    property int outcome: 0
    onLoadingChanged: (request) => {
        if (request.status === WebView.LoadSucceededStatus) outcome = 1
        else if (request.status === WebView.LoadFailedStatus) outcome = 2
    }
})",
                      QUrl());
    auto* view = qobject_cast<QQuickItem*>(component.create());
    if (view == nullptr) {
        std::printf("cannot create a WebView: %s\n", qPrintable(component.errorString()));
        return 1;
    }
    view->setParentItem(window.contentItem());
    view->setSize(window.size());
    view->setProperty("url", page);

    QElapsedTimer waited;
    waited.start();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        const int outcome = view->property("outcome").toInt();
        if (outcome == 2 || waited.elapsed() > 45000) {
            report(outcome == 2 ? "page failed to load" : "page did not load in time");
            QCoreApplication::exit(1);
        } else if (outcome == 1) {
            poll.stop();
            // Let the engine composite the page before looking at it.
            QTimer::singleShot(1500, &app, [&] {
                const QImage shot = window.grabWindow();
                const QColor centre = shot.pixelColor(shot.width() / 2, shot.height() / 2);
                std::printf("page drawn, centre %s\n", qPrintable(centre.name()));
                QCoreApplication::exit(0);
            });
        }
    });
    poll.start(50);
    return app.exec();
}
