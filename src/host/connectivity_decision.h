// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <optional>
#include <string>

// Plain C++ (no Qt), so the Windows cross-build can test it under Wine.
namespace numbrix::host {

// What the platform's network-information backend reports (the values of
// QNetworkInformation, which the host maps onto these).
enum class Reachability { unknown, disconnected, local, site, online };
enum class TransportMedium { unknown, ethernet, cellular, wifi, bluetooth };

// What the system's own network list reports when it is asked directly.
enum class SystemConnectivity {
    unavailable,  // cannot be asked on this system, or the question failed
    offline,      // no network, or adapters that carry no traffic
    connected,    // a local network or the internet
};

// Turns the backend's answers into the connection kinds the application
// hears: "none" (offline), "ethernet", "wifi", "mobile", "bluetooth" or
// "other". A backend that cannot tell ("unknown", which Qt's Windows backend
// reports for an offline machine, at least at first) is never taken for a
// connection: the system is asked instead, and when it cannot tell either,
// there is no answer.
class ConnectivityDecision {
public:
    using AskSystem = std::function<SystemConnectivity()>;

    explicit ConnectivityDecision(AskSystem askSystem);

    // The answer to the start-up query; nothing when neither source can tell.
    std::optional<std::string> firstAnswer(Reachability reachability, TransportMedium medium);

    // A later report of the backend: the kind to notify, or nothing when it
    // cannot be told or is the kind told last (the backend reports
    // reachability and medium separately, so one change arrives twice).
    std::optional<std::string> change(Reachability reachability, TransportMedium medium);

private:
    std::optional<std::string> kindFor(Reachability reachability, TransportMedium medium);

    AskSystem askSystem_;
    std::optional<std::string> lastTold_;
};

}  // namespace numbrix::host
