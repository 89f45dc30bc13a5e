// SPDX-License-Identifier: MIT
#include "app/main/startup_sequence.h"

#include <QLoggingCategory>

#include <memory>

namespace numbrix {

Q_LOGGING_CATEGORY(lcStartup, "numbrix.startup", QtInfoMsg)

namespace {

void logConnectivity(const std::optional<QStringList>& kinds) {
    if (!kinds) {
        // Machines without a network service have no answer; nothing else
        // depends on it.
        qCInfo(lcStartup) << "connectivity query failed";
    } else if (kinds->contains(QStringLiteral("none"))) {
        qCInfo(lcStartup).noquote() << "No Internet Connection";
    }
}

}  // namespace

void runStartup(const HostServices& services, StartupSteps steps) {
    if (steps.prepareFrame) {
        steps.prepareFrame();
    }
    // The answer only writes a log line, so the window does not wait for it:
    // a slow or hung network service must not keep the program from showing.
    if (services.connectivity != nullptr) {
        services.connectivity->queryConnectionKinds(logConnectivity);
    } else {
        qCInfo(lcStartup) << "no connectivity monitor";
    }
    if (services.window != nullptr) {
        services.window->setWindowTitle(QString::fromUtf8(kAppTitle));
        services.window->setWindowMinimumSize(kMinimumWindowWidth, kMinimumWindowHeight);
    }
    auto shared = std::make_shared<StartupSteps>(std::move(steps));
    WindowControl* window = services.window;
    shared->openSettings([shared, window] {
        shared->showFrame([window](const QString& failure) {
            if (window == nullptr) {
                return;
            }
            if (failure.isEmpty()) {
                window->revealWindow();
            } else {
                window->startupFailed(failure);
            }
        });
    });
}

}  // namespace numbrix
