// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

#include <memory>
#include <optional>
#include <vector>

#include "app/core/host_services.h"
#include "host/connectivity_source.h"

namespace numbrix::host {

// The connectivity service. Nothing of the platform's network service is
// loaded or asked before startSource() (called once the first frame is on
// screen): the answer only feeds a log line and later notices, so it never
// holds up the window. Queries made before that are answered then. Machines
// without the service answer with nothing, and no change is ever reported.
class HostConnectivity final : public QObject, public ConnectivityMonitor {
    Q_OBJECT
public:
    explicit HostConnectivity(std::unique_ptr<ConnectivitySource> source,
                              QObject* parent = nullptr);

    void queryConnectionKinds(QueryDone done) override;
    void subscribe(Listener listener) override;

    // From now on the source may be asked (once somebody wants an answer).
    void startSource();

private:
    void startIfWanted();
    void answered(std::optional<Kinds> kinds);
    void changed(const Kinds& kinds);

    std::unique_ptr<ConnectivitySource> source_;
    bool mayStart_ = false;
    bool started_ = false;
    bool hasAnswer_ = false;
    std::optional<Kinds> current_;
    std::vector<QueryDone> pending_;
    std::vector<Listener> listeners_;
};

}  // namespace numbrix::host
