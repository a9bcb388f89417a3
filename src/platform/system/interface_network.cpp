/*
 * Reads the machine's interfaces through getifaddrs, folds the entries into one state per name,
 * then reduces that list to a single answer. Reading and judging are separate steps, so
 * ReachabilityOf depends on nothing but the list it is given. A failed read yields an empty list,
 * which counts as NotReachable.
 */
#include "platform/system/interface_network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <algorithm>

namespace platform {

engine::NetworkReachability ReachabilityOf(const std::vector<NetworkInterfaceState>& interfaces) {
    // One interface must meet all four conditions itself: a loopback with an address beside a
    // running interface without one still gives NotReachable.
    const bool any = std::any_of(interfaces.begin(), interfaces.end(), [](const auto& i) {
        return i.up && i.running && !i.loopback && i.hasAddress;
    });
    return any ? engine::NetworkReachability::ReachableViaLocalArea
               : engine::NetworkReachability::NotReachable;
}

std::vector<NetworkInterfaceState> ReadNetworkInterfaces() {
    std::vector<NetworkInterfaceState> states;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return states;
    // getifaddrs lists an interface once per address family: merge by name.
    for (const ifaddrs* a = list; a != nullptr; a = a->ifa_next) {
        if (a->ifa_name == nullptr) continue;
        auto it = std::find_if(states.begin(), states.end(),
                               [&](const auto& s) { return s.name == a->ifa_name; });
        if (it == states.end()) {
            states.push_back({a->ifa_name});
            // push_back may move the vector's storage, so the iterator is taken again.
            it = states.end() - 1;
        }
        it->up = it->up || (a->ifa_flags & IFF_UP) != 0;
        it->running = it->running || (a->ifa_flags & IFF_RUNNING) != 0;
        it->loopback = it->loopback || (a->ifa_flags & IFF_LOOPBACK) != 0;
        // ifa_addr may be null; the entry's flags still count then, but it adds no address.
        const int family = a->ifa_addr != nullptr ? a->ifa_addr->sa_family : AF_UNSPEC;
        it->hasAddress = it->hasAddress || family == AF_INET || family == AF_INET6;
    }
    freeifaddrs(list);
    return states;
}

engine::NetworkReachability InterfaceNetwork::reachability() const {
    return ReachabilityOf(ReadNetworkInterfaces());
}

}  // namespace platform
