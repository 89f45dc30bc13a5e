// SPDX-License-Identifier: MIT
#include "host/host_connectivity.h"

#include <QLoggingCategory>
#include <QNetworkInformation>
#include <QTimer>

#ifdef Q_OS_WIN
#include "host/windows/network_list.h"
#endif

namespace numbrix::host {

Q_LOGGING_CATEGORY(lcConnectivity, "numbrix.host.connectivity", QtInfoMsg)

namespace {

SystemConnectivity askSystem() {
#ifdef Q_OS_WIN
    return windows::networkListConnectivity();
#else
    return SystemConnectivity::unavailable;
#endif
}

Reachability reachabilityOf(QNetworkInformation::Reachability reachability) {
    switch (reachability) {
        case QNetworkInformation::Reachability::Disconnected:
            return Reachability::disconnected;
        case QNetworkInformation::Reachability::Local:
            return Reachability::local;
        case QNetworkInformation::Reachability::Site:
            return Reachability::site;
        case QNetworkInformation::Reachability::Online:
            return Reachability::online;
        case QNetworkInformation::Reachability::Unknown:
            break;
    }
    return Reachability::unknown;
}

TransportMedium mediumOf(QNetworkInformation::TransportMedium medium) {
    switch (medium) {
        case QNetworkInformation::TransportMedium::Ethernet:
            return TransportMedium::ethernet;
        case QNetworkInformation::TransportMedium::WiFi:
            return TransportMedium::wifi;
        case QNetworkInformation::TransportMedium::Cellular:
            return TransportMedium::cellular;
        case QNetworkInformation::TransportMedium::Bluetooth:
            return TransportMedium::bluetooth;
        default:
            break;
    }
    return TransportMedium::unknown;
}

}  // namespace

HostConnectivity::HostConnectivity(QObject* parent) : QObject(parent), decision_(askSystem) {}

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

std::optional<std::string> HostConnectivity::currentKind(bool first) {
    Reachability reachability = Reachability::unknown;
    TransportMedium medium = TransportMedium::unknown;
    if (ensureBackend()) {
        const QNetworkInformation* info = QNetworkInformation::instance();
        reachability = reachabilityOf(info->reachability());
        medium = mediumOf(info->transportMedium());
    }
    return first ? decision_.firstAnswer(reachability, medium)
                 : decision_.change(reachability, medium);
}

void HostConnectivity::queryConnectionKinds(QueryDone done) {
    std::optional<Kinds> answer;
    if (const std::optional<std::string> kind = currentKind(true)) {
        answer = Kinds{QString::fromStdString(*kind)};
    }
    // Answer from the event loop, as a platform query would.
    QTimer::singleShot(0, this, [done = std::move(done), answer] { done(answer); });
}

void HostConnectivity::subscribe(Listener listener) {
    ensureBackend();
    listeners_.push_back(std::move(listener));
}

void HostConnectivity::notify() {
    const std::optional<std::string> kind = currentKind(false);
    if (!kind) {
        return;
    }
    const Kinds kinds{QString::fromStdString(*kind)};
    for (const Listener& listener : listeners_) {
        listener(kinds);
    }
}

}  // namespace numbrix::host
