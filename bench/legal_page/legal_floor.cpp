// SPDX-License-Identifier: MIT
// The reference of the legal page benchmark: a bare window that shows a web
// page the usual way, QtWebView linked and initialised before the
// application object (so its engine starts at launch), on the same software
// scene graph. A tap on its 64-pixel bar opens the page in a WebView filling
// the window under the bar; the next tap removes the view; and so on.
//
// usage: legal_floor_web_view PAGE_URL            (watched from outside)
//        legal_floor_web_view PAGE_URL --measure N (offscreen, timed here)
// Prints "first frame presented" once the window is drawn; with --measure,
// "first NAME MS" lines and N-1 sets of "again NAME MS", NAME drawn, opaque
// or settled (legal_page_look.h).
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>
#include <QTimer>
#include <QtWebView/QtWebView>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "frame_colour_wait.h"
#include "host/web_engine_sandbox.h"
#include "legal_page_look.h"

namespace {

void settle(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

// Taps the window as a person would, then times the page to the screen.
void measure(QQuickWindow& window, int openings) {
    settle(500);
    const QPoint bar(numbrix::bench::kFloorBarX, numbrix::bench::kFloorBarY);
    for (int i = 0; i < openings; ++i) {
        const numbrix::bench::PageTimes times = numbrix::bench::msToPageColour(
            window, [&] { QTest::mouseClick(&window, Qt::LeftButton, {}, bar); }, 30000);
        numbrix::bench::printPageTimes(i == 0 ? "first" : "again", times);
        settle(300);
        QTest::mouseClick(&window, Qt::LeftButton, {}, bar);  // the view goes
        settle(300);
    }
    QCoreApplication::exit(0);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: legal_floor_web_view PAGE_URL [--measure N]\n");
        return 2;
    }
    const int openings = argc > 3 && std::strcmp(argv[2], "--measure") == 0
                             ? std::clamp(std::atoi(argv[3]), 1, 100)
                             : 0;
    numbrix::host::allowWebEngineWithoutSandboxForRoot();
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND")) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
    QtWebView::initialize();
    QGuiApplication app(argc, argv);
    QQuickWindow window;
    window.setGeometry(numbrix::bench::kWindowX, numbrix::bench::kWindowY,
                       numbrix::bench::kWindowWidth, numbrix::bench::kWindowHeight);
    window.setColor(Qt::white);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(
        "import QtQuick\n"
        "import QtWebView\n"
        "Item {\n"
        "    id: root\n"
        "    property url page\n"
        "    property Item view: null\n"
        "    anchors.fill: parent\n"
        "    Text { x: 16; y: 16; text: \"Reference\"; font.pixelSize: 24 }\n"
        "    Component {\n"
        "        id: viewComponent\n"
        "        WebView { y: 64; width: root.width; height: root.height - 64 }\n"
        "    }\n"
        "    MouseArea {\n"
        "        width: root.width\n"
        "        height: 64\n"
        "        onClicked: {\n"
        "            if (root.view) { root.view.destroy(); root.view = null }\n"
        "            else root.view = viewComponent.createObject(root, { url: root.page })\n"
        "        }\n"
        "    }\n"
        "}",
        QUrl());
    auto* root = qobject_cast<QQuickItem*>(component.createWithInitialProperties(
        {{QStringLiteral("page"), QUrl(QString::fromLocal8Bit(argv[1]))}}));
    if (root == nullptr) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    root->setParent(window.contentItem());
    root->setParentItem(window.contentItem());
    bool reported = false;
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [&] {
            if (!reported) {
                reported = true;
                std::fprintf(stderr, "first frame presented\n");
                std::fflush(stderr);
                if (openings > 0) {
                    QTimer::singleShot(0, &window, [&] { measure(window, openings); });
                }
            }
        },
        Qt::QueuedConnection);
    window.show();
    return QGuiApplication::exec();
}
