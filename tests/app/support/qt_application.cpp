// SPDX-License-Identifier: MIT
#include "support/qt_application.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>

namespace numbrix::test {

QGuiApplication& ensureApplication() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Qt keeps references to argc and argv for the application's lifetime.
    static int argc = 1;
    static char name[] = "app_tests";
    static char* argv[] = {name, nullptr};
    // Never destroyed: a static application would be destroyed at exit after
    // Qt's own statics, and its clean-up routines (font and image caches of
    // a built frame) would then touch what is already gone.
    static auto* application = new QGuiApplication(argc, argv);
    return *application;
}

void processPendingEvents() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace numbrix::test
