// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace numbrix::host {

// NetworkManager's overall state ("State" of org.freedesktop.NetworkManager)
// and the type of its primary connection ("PrimaryConnectionType") as the
// application's connection kinds: "none" while it is asleep or disconnected,
// otherwise one kind for the primary connection ("ethernet", "wifi",
// "mobile", "bluetooth", "vpn" or "other"). An unknown state is no answer:
// it is never taken for a connection.
std::optional<QStringList> networkManagerKinds(unsigned state,
                                               const QString& primaryConnectionType);

}  // namespace numbrix::host
