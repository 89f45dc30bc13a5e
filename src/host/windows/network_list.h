// SPDX-License-Identifier: MIT
#pragma once

#include "host/connectivity_decision.h"

namespace numbrix::windows {

// The connectivity flags of the Network List Manager (NLM_CONNECTIVITY) read
// as an answer: no flags, or adapters without traffic, are offline; a subnet,
// a local network or the internet, over IPv4 or IPv6, is connected.
host::SystemConnectivity connectivityFromNetworkList(unsigned long flags);

// Asks the Network List Manager for the machine's connectivity. Needs COM on
// the calling thread (the UI thread is a single-threaded apartment);
// unavailable when COM or the manager cannot be reached.
host::SystemConnectivity networkListConnectivity();

}  // namespace numbrix::windows
