// SPDX-License-Identifier: MIT
// Renders the running program offscreen to a PNG, so its layouts can be
// looked at without a display. Usage: numbrix_screenshot W H out.png [tab [kind]]
#include <QGuiApplication>
#include <QImage>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <charconv>
#include <cstdio>
#include <cstring>

#include "app/core/controller_factory.h"
#include "app/core/host_services.h"
#include "app/main/app_entry.h"
#include "app/view/navbar/nav_bar_controller.h"

namespace {

// Draws the application in a window of the requested size, saves a picture of it and reports
// success in the exit code. main() checks the arguments, prepares the environment before the
// application object exists, and hands a CapturingWindow to the application as its window service.
// From there the application drives the run: revealWindow() starts two timers, the second of which
// saves the image and ends the event loop, while startupFailed() ends it with code 1. Sizes must
// be whole numbers from 100 to 8000, so "99" and "800px" both give -1 and lead to the usage text.
int parseSize(const char* text) {
    int value = 0;
    const char* end = text + std::strlen(text);
    const auto [ptr, error] = std::from_chars(text, end, value);
    return error == std::errc() && ptr == end && value >= 100 && value <= 8000 ? value : -1;
}

// Shows the window when the frame is ready, then selects the tab, lets the
// animations settle and saves the window's contents.
class CapturingWindow final : public numbrix::WindowControl {
public:
    CapturingWindow(QQuickWindow& window, QString out, int tab, QString kind)
        : window_(window), out_(std::move(out)), tab_(tab), kind_(std::move(kind)) {}

    void setWindowTitle(const QString& title) override { window_.setTitle(title); }
    // Does nothing, so the application's minimum cannot change the size given on the command line.
    void setWindowMinimumSize(double, double) override {}
    void revealWindow() override {
        window_.show();
        auto* nav = qobject_cast<numbrix::NavBarController*>(numbrix::obtainController(
            QStringLiteral("NavBarController"), numbrix::ControllerRegistry::instance()));
        // Selected once the first frame is up, as a person would.
        QTimer::singleShot(200, &window_, [this, nav] {
            // The pointer is null when the controller found is not a NavBarController; the picture
            // is then still taken, without a selection.
            if (nav != nullptr) {
                nav->changePage(tab_);
                nav->changeCalculator(kind_);
            }
        });
        // Both timers count from the reveal, so the selected page has about 700 ms to settle. The
        // window is their context object, so they do not fire once it is gone.
        QTimer::singleShot(900, &window_, [this] {
            const QImage image = window_.grabWindow();
            // No format is passed, so Qt picks it from the suffix of the file name.
            const bool saved = image.save(out_);
            std::fprintf(stderr, "%s %s (%dx%d)\n", saved ? "saved" : "could not save",
                         qPrintable(out_), image.width(), image.height());
            QCoreApplication::exit(saved ? 0 : 1);
        });
    }
    void startupFailed(const QString& message) override {
        std::fprintf(stderr, "start-up failed: %s\n", qPrintable(message));
        QCoreApplication::exit(1);
    }

private:
    // Not owned. main() declares the window before this object, so it is destroyed after it.
    QQuickWindow& window_;
    QString out_;
    int tab_;
    QString kind_;
};

}  // namespace

int main(int argc, char* argv[]) {
    // All three required arguments must be present, since argv[3] is read further down; otherwise
    // both sizes become -1.
    const int width = argc > 3 ? parseSize(argv[1]) : -1;
    const int height = argc > 3 ? parseSize(argv[2]) : -1;
    if (width < 0 || height < 0) {
        std::fprintf(stderr, "usage: numbrix_screenshot WIDTH HEIGHT OUT.png [TAB [KIND]]\n");
        return 2;
    }
    const int tab = argc > 4 ? std::atoi(argv[4]) : 0;
    const QString kind = argc > 5 ? QString::fromUtf8(argv[5]) : QStringLiteral("standard");
    // A platform set by the caller wins. Qt reads the variable when the application object is
    // created, so the default has to be in place before that.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND")) {
        // The graphics API has to be chosen before the first QQuickWindow is constructed.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
    QTemporaryDir documents;  // never the user's real settings
    qputenv("NUMBRIX_DOCUMENTS_DIR", documents.path().toUtf8());

    QGuiApplication app(argc, argv);
    QQmlEngine engine;
    QQuickWindow window;
    window.setGeometry(10, 10, width, height);
    CapturingWindow control(window, QString::fromLocal8Bit(argv[3]), tab, kind);
    numbrix::HostServices services;
    services.window = &control;
    if (numbrixAppEntry(&services, &engine, &window, 0, nullptr) != 0) {
        return 1;
    }
    return QGuiApplication::exec();
}
