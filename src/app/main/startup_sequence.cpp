// SPDX-License-Identifier: MIT
#include "app/main/startup_sequence.h"

#include <QLoggingCategory>

#include <memory>

namespace numbrix {

Q_LOGGING_CATEGORY(lcStartup, "numbrix.startup", QtInfoMsg)

namespace {

void afterConnectivity(const HostServices& services, StartupSteps steps) {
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

}  // namespace

void runStartup(const HostServices& services, StartupSteps steps) {
    if (steps.prepareFrame) {
        steps.prepareFrame();
    }
    if (services.connectivity == nullptr) {
        qCInfo(lcStartup) << "no connectivity monitor; starting without the query";
        afterConnectivity(services, std::move(steps));
        return;
    }
    services.connectivity->queryConnectionKinds(
        [services, steps = std::move(steps)](std::optional<QStringList> kinds) mutable {
            if (!kinds) {
                // Machines without a network manager have no monitoring
                // backend; the program must start anyway.
                qCInfo(lcStartup) << "connectivity query failed; starting anyway";
            } else if (kinds->contains(QStringLiteral("none"))) {
                qCInfo(lcStartup).noquote() << "No Internet Connection";
            }
            afterConnectivity(services, std::move(steps));
        });
}

}  // namespace numbrix
