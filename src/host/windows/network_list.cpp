// SPDX-License-Identifier: MIT
#include "host/windows/network_list.h"

#include <windows.h>

#include <netlistmgr.h>
#include <objbase.h>

namespace numbrix::windows {

// Reduces the Network List Manager's answer to three states. networkListConnectivity() queries a
// manager created for that one call and hands the flags to connectivityFromNetworkList(). There a
// single known bit is enough: NLM_CONNECTIVITY_IPV4_LOCALNETWORK alone gives connected, 0 gives
// offline.
host::SystemConnectivity connectivityFromNetworkList(unsigned long flags) {
    constexpr unsigned long kConnected =
        NLM_CONNECTIVITY_IPV4_SUBNET | NLM_CONNECTIVITY_IPV4_LOCALNETWORK |
        NLM_CONNECTIVITY_IPV4_INTERNET | NLM_CONNECTIVITY_IPV6_SUBNET |
        NLM_CONNECTIVITY_IPV6_LOCALNETWORK | NLM_CONNECTIVITY_IPV6_INTERNET;
    return (flags & kConnected) != 0 ? host::SystemConnectivity::connected
                                     : host::SystemConnectivity::offline;
}

host::SystemConnectivity networkListConnectivity() {
    INetworkListManager* manager = nullptr;
    if (FAILED(::CoCreateInstance(__uuidof(NetworkListManager), nullptr, CLSCTX_ALL,
                                  __uuidof(INetworkListManager),
                                  reinterpret_cast<void**>(&manager))) ||
        manager == nullptr) {
        return host::SystemConnectivity::unavailable;
    }
    NLM_CONNECTIVITY flags = NLM_CONNECTIVITY_DISCONNECTED;
    const HRESULT asked = manager->GetConnectivity(&flags);
    // Released before the result is checked, so neither return below leaks the reference.
    manager->Release();
    if (FAILED(asked)) {
        // A failed query says nothing about the network, so it must not count as offline.
        return host::SystemConnectivity::unavailable;
    }
    return connectivityFromNetworkList(static_cast<unsigned long>(flags));
}

}  // namespace numbrix::windows
