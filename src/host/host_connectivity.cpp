// SPDX-License-Identifier: MIT
#include "host/host_connectivity.h"

#include <QLoggingCategory>
#include <QNetworkInformation>
#include <QTimer>

namespace numbrix::host {

Q_LOGGING_CATEGORY(lcConnectivity, "numbrix.host.connectivity", QtInfoMsg)

HostConnectivity::HostConnectivity(QObject* parent) : QObject(parent) {}

bool HostConnectivity::ensureBackend() {
    if (triedBackend_) {
        return hasBackend_;
    }
    triedBackend_ = true;
    hasBackend_ =
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    if (!hasBackend_) {
        qCInfo(lcConnectivity) << "no connectivity backend on this machine";
        return false;
    }
    QNetworkInformation* info = QNetworkInformation::instance();
    connect(info, &QNetworkInformation::reachabilityChanged, this, &HostConnectivity::notify);
    connect(info, &QNetworkInformation::transportMediumChanged, this, &HostConnectivity::notify);
    return true;
}

ConnectivityMonitor::Kinds HostConnectivity::currentKinds() const {
    const QNetworkInformation* info = QNetworkInformation::instance();
    if (info->reachability() == QNetworkInformation::Reachability::Disconnected) {
        return {QStringLiteral("none")};
    }
    switch (info->transportMedium()) {
        case QNetworkInformation::TransportMedium::Ethernet:
            return {QStringLiteral("ethernet")};
        case QNetworkInformation::TransportMedium::WiFi:
            return {QStringLiteral("wifi")};
        case QNetworkInformation::TransportMedium::Cellular:
            return {QStringLiteral("mobile")};
        case QNetworkInformation::TransportMedium::Bluetooth:
            return {QStringLiteral("bluetooth")};
        default:
            return {QStringLiteral("other")};
    }
}

void HostConnectivity::queryConnectionKinds(QueryDone done) {
    std::optional<Kinds> answer;
    if (ensureBackend()) {
        answer = currentKinds();
    }
    // Answer from the event loop, as a platform query would.
    QTimer::singleShot(0, this, [done = std::move(done), answer] { done(answer); });
}

void HostConnectivity::subscribe(Listener listener) {
    ensureBackend();
    listeners_.push_back(std::move(listener));
}

void HostConnectivity::notify() {
    const Kinds kinds = currentKinds();
    for (const Listener& listener : listeners_) {
        listener(kinds);
    }
}

}  // namespace numbrix::host
