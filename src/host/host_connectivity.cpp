// SPDX-License-Identifier: MIT
#include "host/host_connectivity.h"

#include <QTimer>

#include <utility>

namespace numbrix::host {

HostConnectivity::HostConnectivity(std::unique_ptr<ConnectivitySource> source, QObject* parent)
    : QObject(parent), source_(std::move(source)) {}

void HostConnectivity::queryConnectionKinds(QueryDone done) {
    if (hasAnswer_) {
        // Answer from the event loop, as a platform query would.
        QTimer::singleShot(0, this, [done = std::move(done), kinds = current_] { done(kinds); });
        return;
    }
    pending_.push_back(std::move(done));
    startIfWanted();
}

void HostConnectivity::subscribe(Listener listener) {
    listeners_.push_back(std::move(listener));
    startIfWanted();
}

void HostConnectivity::startSource() {
    mayStart_ = true;
    startIfWanted();
}

void HostConnectivity::startIfWanted() {
    if (!mayStart_ || started_ || (pending_.empty() && listeners_.empty())) {
        return;
    }
    started_ = true;
    // From the event loop, so that no answer ever arrives inside a call.
    QTimer::singleShot(0, this, [this] {
        source_->start([this](std::optional<Kinds> kinds) { answered(std::move(kinds)); },
                       [this](const Kinds& kinds) { changed(kinds); });
    });
}

void HostConnectivity::answered(std::optional<Kinds> kinds) {
    hasAnswer_ = true;
    current_ = std::move(kinds);
    for (QueryDone& done : std::exchange(pending_, {})) {
        done(current_);
    }
}

void HostConnectivity::changed(const Kinds& kinds) {
    // Sources report their parts (state, medium) one by one: one change of
    // kinds may arrive more than once.
    if (current_ == kinds) {
        return;
    }
    current_ = kinds;
    for (const Listener& listener : listeners_) {
        listener(kinds);
    }
}

}  // namespace numbrix::host
