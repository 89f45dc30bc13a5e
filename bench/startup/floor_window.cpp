// SPDX-License-Identifier: MIT
// The reference programs of the start-up benchmark: a window showing one
// line of text in the program's font family (Poppins, one face registered
// from its file, which FreeType reads in place) on the software scene graph,
// and (built with FLOOR_WEB_VIEW) the same window prepared for a web view the
// usual way: QtWebView linked and initialised before the application object.
// Prints the same first-frame line as quantora. Any key changes the text, the
// least a window that shows a number can do for a key.
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#ifdef FLOOR_WEB_VIEW
#include <QtWebView/QtWebView>
#endif

#include <cstdio>

#include "support/bare_text_window.h"

int main(int argc, char* argv[]) {
    QElapsedTimer sinceStart;
    sinceStart.start();
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND")) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
#ifdef FLOOR_WEB_VIEW
    QtWebView::initialize();
#endif
    QGuiApplication app(argc, argv);
    if (QFontDatabase::addApplicationFont(QStringLiteral(FLOOR_FONT_PATH)) < 0) {
        std::fprintf(stderr, "cannot load %s\n", FLOOR_FONT_PATH);
        return 1;
    }
    QQuickWindow window;
    QQmlEngine engine;
    if (!numbrix::bench::showBareText(engine, window)) {
        return 1;
    }
    bool reported = false;
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [&] {
            if (!reported) {
                reported = true;
                std::fprintf(stderr, "first frame presented after %lld ms\n",
                             static_cast<long long>(sinceStart.elapsed()));
                std::fflush(stderr);
            }
        },
        Qt::QueuedConnection);
    window.show();
    return QGuiApplication::exec();
}
