// SPDX-License-Identifier: MIT
#include "host/connectivity_kinds.h"

namespace numbrix::host {
namespace {

// NMState values.
constexpr unsigned kUnknown = 0;
constexpr unsigned kAsleep = 10;
constexpr unsigned kDisconnected = 20;

}  // namespace

// The state decides first, so a connection type left from an earlier report has no say while the
// state is 0, 10 or 20.
std::optional<QStringList> networkManagerKinds(unsigned state,
                                               const QString& primaryConnectionType) {
    if (state == kUnknown) {
        return std::nullopt;
    }
    // Other nonzero states go on to the type: 40 with "gsm" gives "mobile".
    if (state == kAsleep || state == kDisconnected) {
        return QStringList{QStringLiteral("none")};
    }
    // NetworkManager's setting names for the connection types.
    if (primaryConnectionType == u"802-3-ethernet") {
        return QStringList{QStringLiteral("ethernet")};
    }
    if (primaryConnectionType == u"802-11-wireless") {
        return QStringList{QStringLiteral("wifi")};
    }
    if (primaryConnectionType == u"gsm" || primaryConnectionType == u"cdma") {
        return QStringList{QStringLiteral("mobile")};
    }
    if (primaryConnectionType == u"bluetooth") {
        return QStringList{QStringLiteral("bluetooth")};
    }
    if (primaryConnectionType == u"vpn" || primaryConnectionType == u"wireguard") {
        return QStringList{QStringLiteral("vpn")};
    }
    // An empty type ends here too, so a state past the checks above gives one kind, not an empty
    // list.
    return QStringList{QStringLiteral("other")};
}

}  // namespace numbrix::host
