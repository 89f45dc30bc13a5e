// SPDX-License-Identifier: MIT
#include "app/core/host_services.h"

namespace numbrix {
namespace {

// Holds one process-wide set of service pointers, all null until a set is installed, which
// replaces the whole struct.
HostServices& installed() {
    static HostServices services;
    return services;
}

}  // namespace

const HostServices& hostServices() {
    return installed();
}

void installHostServices(const HostServices& services) {
    installed() = services;
}

}  // namespace numbrix
