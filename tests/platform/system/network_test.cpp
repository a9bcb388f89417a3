/*
 * Tests the rule that turns a list of network interfaces into a reachability, first on made-up
 * lists and then on the machine's own. The made-up lists need no network, so their results are
 * fixed. The real one can only be checked for consistency, because its answer depends on the
 * machine.
 */
#include "platform/system/interface_network.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using engine::NetworkReachability;
using platform::NetworkInterfaceState;

TEST(Reachability, NeedsAnInterfaceOtherThanLoopbackThatIsUpRunningAndAddressed) {
    // The flags stand for up, running, loopback and addressed, in that order.
    const NetworkInterfaceState lo{"lo", true, true, true, true};
    const NetworkInterfaceState eth{"eth0", true, true, false, true};
    struct Case {
        const char* name;
        std::vector<NetworkInterfaceState> interfaces;
        NetworkReachability expected;
    };
    // The "no carrier" and "no address" cases clear a single flag, so each condition is shown to
    // matter by itself. The loopback beside them has every flag set and still must not count. In
    // "one of two" an unusable interface comes first and must not hide the usable one after it.
    const Case cases[] = {
        {"nothing", {}, NetworkReachability::NotReachable},
        {"loopback only", {lo}, NetworkReachability::NotReachable},
        {"cable in", {lo, eth}, NetworkReachability::ReachableViaLocalArea},
        {"down", {lo, {"eth0", false, false, false, true}}, NetworkReachability::NotReachable},
        {"up, no carrier",
         {lo, {"eth0", true, false, false, true}},
         NetworkReachability::NotReachable},
        {"no address",
         {lo, {"wlan0", true, true, false, false}},
         NetworkReachability::NotReachable},
        {"one of two",
         {{"wlan0", true, false, false, true}, eth},
         NetworkReachability::ReachableViaLocalArea},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::ReachabilityOf(c.interfaces), c.expected) << c.name;
}

TEST(Reachability, ReadsThisMachinesInterfacesWithoutCrashing) {
    const auto interfaces = platform::ReadNetworkInterfaces();
    // Every Linux machine has a loopback, and each name is listed once.
    const auto lo = std::find_if(interfaces.begin(), interfaces.end(),
                                 [](const auto& i) { return i.loopback; });
    // Has to stop the test, because the next line dereferences the iterator.
    ASSERT_NE(lo, interfaces.end());
    EXPECT_TRUE(lo->up);
    for (std::size_t i = 0; i < interfaces.size(); ++i) {
        // Starting at i + 1 compares each pair once and no entry with itself.
        for (std::size_t j = i + 1; j < interfaces.size(); ++j) {
            EXPECT_NE(interfaces[i].name, interfaces[j].name);
        }
    }
    const platform::InterfaceNetwork network;
    // The expected value is worked out from the list read above, so the test passes with or
    // without a connection as long as the interfaces do not change in between.
    EXPECT_EQ(network.reachability(), platform::ReachabilityOf(interfaces));
}

}  // namespace
