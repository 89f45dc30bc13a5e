// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

#include <vector>

#include "app/core/host_services.h"
#include "host/connectivity_decision.h"

namespace numbrix::host {

// Connectivity through QNetworkInformation. When it cannot tell (no backend
// on this machine, or "unknown" reachability), the system is asked directly
// where it can be (Windows); when neither can tell, the query fails (the
// application tolerates that) and no change is reported.
class HostConnectivity final : public QObject, public ConnectivityMonitor {
    Q_OBJECT
public:
    explicit HostConnectivity(QObject* parent = nullptr);

    void queryConnectionKinds(QueryDone done) override;
    void subscribe(Listener listener) override;

private:
    bool ensureBackend();
    std::optional<std::string> currentKind(bool first);
    void notify();

    bool triedBackend_ = false;
    bool hasBackend_ = false;
    ConnectivityDecision decision_;
    std::vector<Listener> listeners_;
};

}  // namespace numbrix::host
