// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

#include <vector>

#include "app/core/host_services.h"

namespace numbrix::host {

// Connectivity through QNetworkInformation. Machines without a supported
// network manager have no backend: the query then fails (the application
// tolerates that) and no change is ever reported.
class HostConnectivity final : public QObject, public ConnectivityMonitor {
    Q_OBJECT
public:
    explicit HostConnectivity(QObject* parent = nullptr);

    void queryConnectionKinds(QueryDone done) override;
    void subscribe(Listener listener) override;

private:
    bool ensureBackend();
    Kinds currentKinds() const;
    void notify();

    bool triedBackend_ = false;
    bool hasBackend_ = false;
    std::vector<Listener> listeners_;
};

}  // namespace numbrix::host
