// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace numbrix::host {

// Where the connection kinds come from on this platform: exactly one system
// service, asked without blocking the UI thread.
class ConnectivitySource {
public:
    using Answer = std::function<void(std::optional<QStringList> kinds)>;
    using Changed = std::function<void(const QStringList& kinds)>;

    virtual ~ConnectivitySource() = default;
    // Asks once for the current kinds; `answer` runs later on the UI thread,
    // with nothing when this machine has no such service. Every later change
    // goes to `changed`.
    virtual void start(Answer answer, Changed changed) = 0;
};

// NetworkManager over D-Bus on Linux; Qt's network information elsewhere
// (one backend exists there).
std::unique_ptr<ConnectivitySource> makePlatformConnectivitySource();

}  // namespace numbrix::host
