// SPDX-License-Identifier: MIT
// Platforms other than Linux: Qt's network information, which has a single
// backend there (the network list manager on Windows). When it cannot tell,
// the system is asked directly where it can be (see ConnectivityDecision).
#include <QLoggingCategory>
#include <QNetworkInformation>
#include <QObject>

#include <memory>

#include "host/connectivity_decision.h"
#include "host/connectivity_source.h"

#ifdef Q_OS_WIN
#include "host/windows/network_list.h"
#endif

namespace numbrix::host {
namespace {

// Translates Qt's reachability and transport medium into the host's own enums and lets one
// ConnectivityDecision turn each pair into a connection kind. start() loads a backend, connects
// its change signals and gives the first answer from the current values. Later signals read both
// values again and pass on a kind only when the decision returns one. The decision lives as long
// as the source because it remembers the kind told last.
Q_LOGGING_CATEGORY(lcConnectivity, "numbrix.host.connectivity", QtInfoMsg)

SystemConnectivity askSystem() {
#ifdef Q_OS_WIN
    return windows::networkListConnectivity();
#else
    // With this result an unknown report from the backend leads to no answer.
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
    // Reached for Unknown and for values outside the listed ones, so neither counts as a
    // connection.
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
        // Covers Unknown and every medium without a counterpart in the host's enum.
        default:
            break;
    }
    return TransportMedium::unknown;
}

// Keeps "no answer" apart from a list: "wifi" becomes a list of that one string, while an empty
// optional stays empty and does not become an empty list.
std::optional<QStringList> asKinds(const std::optional<std::string>& kind) {
    if (!kind) {
        return std::nullopt;
    }
    return QStringList{QString::fromStdString(*kind)};
}

class QtNetworkInformationSource final : public ConnectivitySource {
public:
    void start(Answer answer, Changed changed) override {
        // Only reachability is demanded, so a backend that cannot tell the medium is accepted too;
        // its medium then stays Unknown.
        const bool hasBackend =
            QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
        if (!hasBackend) {
            qCInfo(lcConnectivity) << "no connectivity backend on this machine";
            // instance() is null without a loaded backend, so the decision gets unknown for both
            // values, which makes it turn to askSystem.
            answer(asKinds(decision_.firstAnswer(Reachability::unknown, TransportMedium::unknown)));
            return;
        }
        QNetworkInformation* info = QNetworkInformation::instance();
        // Serves both signals and ignores their arguments. Reading both values afresh lets the
        // decision see the pair together and drop the second signal of a single change.
        auto notify = [this, info, changed = std::move(changed)] {
            const std::optional<QStringList> kinds = asKinds(decision_.change(
                reachabilityOf(info->reachability()), mediumOf(info->transportMedium())));
            if (kinds) {
                changed(*kinds);
            }
        };
        QObject::connect(info, &QNetworkInformation::reachabilityChanged, info, notify);
        QObject::connect(info, &QNetworkInformation::transportMediumChanged, info, notify);
        answer(asKinds(decision_.firstAnswer(reachabilityOf(info->reachability()),
                                             mediumOf(info->transportMedium()))));
    }

private:
    ConnectivityDecision decision_{askSystem};
};

}  // namespace

std::unique_ptr<ConnectivitySource> makePlatformConnectivitySource() {
    return std::make_unique<QtNetworkInformationSource>();
}

}  // namespace numbrix::host
