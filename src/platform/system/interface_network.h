#pragma once
// Network reachability on a desktop: reachable when an interface other than
// loopback is up, running and has an address. That says a network is there,
// not that the internet answers, which is all the game asks of it.

#include <string>
#include <vector>

#include "engine/system_services.h"

namespace platform {

struct NetworkInterfaceState {
    std::string name;
    bool up = false;
    bool running = false;
    bool loopback = false;
    bool hasAddress = false;  // an IPv4 or IPv6 address
};

engine::NetworkReachability ReachabilityOf(const std::vector<NetworkInterfaceState>& interfaces);

// The machine's interfaces now (getifaddrs); empty when they cannot be read.
std::vector<NetworkInterfaceState> ReadNetworkInterfaces();

class InterfaceNetwork final : public engine::Network {
public:
    // Read afresh on every call: a cable pulled mid-game is seen at once.
    engine::NetworkReachability reachability() const override;
};

}  // namespace platform
