// SPDX-License-Identifier: MIT
#include "host/windows/network_list.h"

#include <netlistmgr.h>

#include <gtest/gtest.h>

#include "host/windows/com_apartment.h"

namespace numbrix::windows {
namespace {

using host::SystemConnectivity;

TEST(NetworkList, ConnectivityFlagsReadAsOfflineOrConnected) {
    // The flags are a bit set covering IPv4 and IPv6 together, so one family with a local or
    // internet connection is enough for connected, even when the other has no traffic. Only the
    // rows with no flag or with just no-traffic bits expect offline.
    const struct {
        const char* name;
        unsigned long flags;
        SystemConnectivity expected;
    } cases[] = {
        {"disconnected", NLM_CONNECTIVITY_DISCONNECTED, SystemConnectivity::offline},
        {"adapters without traffic",
         NLM_CONNECTIVITY_IPV4_NOTRAFFIC | NLM_CONNECTIVITY_IPV6_NOTRAFFIC,
         SystemConnectivity::offline},
        {"IPv4 internet", NLM_CONNECTIVITY_IPV4_INTERNET | NLM_CONNECTIVITY_IPV6_NOTRAFFIC,
         SystemConnectivity::connected},
        {"IPv6 internet only", NLM_CONNECTIVITY_IPV6_INTERNET, SystemConnectivity::connected},
        {"local network", NLM_CONNECTIVITY_IPV4_LOCALNETWORK, SystemConnectivity::connected},
        {"IPv6 subnet", NLM_CONNECTIVITY_IPV6_SUBNET | NLM_CONNECTIVITY_IPV4_NOTRAFFIC,
         SystemConnectivity::connected},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(connectivityFromNetworkList(c.flags), c.expected) << c.name;
    }
}

// The manager is a COM object: without COM on the thread it cannot be asked,
// and with the UI thread's apartment it answers.
TEST(NetworkList, AsksTheManagerOnlyWithCom) {
    // Has to run before the ComApartment below exists, and relies on the test thread having no COM
    // of its own.
    EXPECT_EQ(networkListConnectivity(), SystemConnectivity::unavailable);
    const ComApartment com;
    ASSERT_TRUE(com.initialised());
    // Whether the machine is online is unknown here, so both offline and connected pass.
    EXPECT_NE(networkListConnectivity(), SystemConnectivity::unavailable);
}

}  // namespace
}  // namespace numbrix::windows
