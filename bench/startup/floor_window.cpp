// SPDX-License-Identifier: MIT
// The reference programs of the start-up benchmark: a window showing one
// rectangle, and (built with FLOOR_WEB_VIEW) the same window prepared for a
// web view the usual way: QtWebView linked and initialised before the
// application object. Prints the same first-frame line as quantora. Any key
// switches the rectangle's colour, the least a window can do for a key.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#ifdef FLOOR_WEB_VIEW
#include <QtWebView/QtWebView>
#endif

#include <cstdio>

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
    QQuickWindow window;
    window.setGeometry(10, 10, 980, 760);
    window.setColor(Qt::white);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(
        "import QtQuick\n"
        "Rectangle {\n"
        "    property bool pressed: false\n"
        "    width: 200; height: 100; color: pressed ? \"#3366CC\" : \"#FF9800\"\n"
        "    Keys.onPressed: pressed = !pressed\n"
        "}",
        QUrl());
    auto* rectangle = qobject_cast<QQuickItem*>(component.create());
    if (rectangle == nullptr) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    rectangle->setParent(window.contentItem());
    rectangle->setParentItem(window.contentItem());
    rectangle->forceActiveFocus();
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
