// SPDX-License-Identifier: MIT
#include "host/connectivity_decision.h"

#include <utility>

namespace numbrix::host {
namespace {

// Settles which connection kind to report from a reachability and a medium. Both public methods go
// through kindFor, which takes a definite reachability as it stands, asks the system callback
// about an unknown one, and names the medium through mediumKind. firstAnswer records what it
// returns in lastTold_, and change compares with that to hold back repeats.
std::string mediumKind(TransportMedium medium) {
    switch (medium) {
        case TransportMedium::ethernet:
            return "ethernet";
        case TransportMedium::wifi:
            return "wifi";
        case TransportMedium::cellular:
            return "mobile";
        case TransportMedium::bluetooth:
            return "bluetooth";
        case TransportMedium::unknown:
            break;
    }
    return "other";
}

}  // namespace

ConnectivityDecision::ConnectivityDecision(AskSystem askSystem)
    : askSystem_(std::move(askSystem)) {}

std::optional<std::string> ConnectivityDecision::kindFor(Reachability reachability,
                                                         TransportMedium medium) {
    switch (reachability) {
        case Reachability::disconnected:
            return "none";
        case Reachability::local:
        case Reachability::site:
        case Reachability::online:
            return mediumKind(medium);
        case Reachability::unknown:
            break;
    }
    // An empty callback counts as unavailable, since calling an empty std::function would throw.
    switch (askSystem_ ? askSystem_() : SystemConnectivity::unavailable) {
        case SystemConnectivity::offline:
            return "none";
        case SystemConnectivity::connected:
            return mediumKind(medium);
        case SystemConnectivity::unavailable:
            break;
    }
    return std::nullopt;
}

std::optional<std::string> ConnectivityDecision::firstAnswer(Reachability reachability,
                                                             TransportMedium medium) {
    std::optional<std::string> kind = kindFor(reachability, medium);
    lastTold_ = kind;
    return kind;
}

std::optional<std::string> ConnectivityDecision::change(Reachability reachability,
                                                        TransportMedium medium) {
    std::optional<std::string> kind = kindFor(reachability, medium);
    // lastTold_ stays as it was when nothing can be told: after "wifi", a report without an answer
    // and then wifi again, the last one is still a repeat and gives nothing.
    if (!kind || kind == lastTold_) {
        return std::nullopt;
    }
    lastTold_ = kind;
    return kind;
}

}  // namespace numbrix::host
