// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QStringList>

#include <vector>

#include "app/core/host_services.h"

namespace numbrix::test {

// A connectivity monitor the QML tests drive: fakeConnectivity.notify(["none"]).
class FakeConnectivity final : public QObject, public ConnectivityMonitor {
    Q_OBJECT
public:
    // Answers before the call returns, so code under test must cope with `done` running inside its
    // own query.
    void queryConnectionKinds(QueryDone done) override { done(Kinds{QStringLiteral("wifi")}); }
    void subscribe(Listener listener) override { listeners_.push_back(std::move(listener)); }

    // Calls the listeners in the order they subscribed. None is ever removed, so whatever a
    // listener captures must stay valid for later calls.
    Q_INVOKABLE void notify(const QStringList& kinds) {
        for (const Listener& listener : listeners_) {
            listener(kinds);
        }
    }
    Q_INVOKABLE int listenerCount() const { return static_cast<int>(listeners_.size()); }

private:
    std::vector<Listener> listeners_;
};

}  // namespace numbrix::test
