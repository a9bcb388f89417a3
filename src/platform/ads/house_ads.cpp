#include "platform/ads/house_ads.h"

#include <cmath>
#include <cstdio>

#include "engine/world.h"

namespace platform {

const char* FormatName(HouseAdFormat format) {
    switch (format) {
        case HouseAdFormat::Interstitial:
            return "interstitial";
        case HouseAdFormat::Rewarded:
            return "rewarded";
        case HouseAdFormat::Banner:
            return "banner";
        case HouseAdFormat::AppOpen:
            return "appopen";
    }
    return "unknown";
}

services::ImpressionData HouseImpression(HouseAdFormat format, const HouseAdSettings& settings) {
    services::ImpressionData data;
    const std::string name = FormatName(format);
    data.adUnit = "house_" + name;
    // Unit and placement usually share the format name; a rewarded ad gets "house_rewarded" but
    // "rewarded_video".
    data.placement = format == HouseAdFormat::Rewarded ? "rewarded_video" : name;
    data.adNetwork = kHouseNetwork;
    data.revenue = settings.revenuePerImpression;
    char value[32];
    // Fixed six decimals, so 0.0015 is written as 0.001500.
    std::snprintf(value, sizeof value, "%.6f", settings.revenuePerImpression);
    data.raw = "{\"ad_unit\":\"" + data.adUnit + "\",\"placement\":\"" + data.placement +
               "\",\"network\":\"" + data.adNetwork + "\",\"revenue\":" + value +
               ",\"currency\":\"" + settings.currency + "\"}";
    return data;
}

// A null world or a missing network service counts as unreachable.
bool Reachable(engine::World* world) {
    const engine::Network* network = world != nullptr ? world->services().network : nullptr;
    return network != nullptr &&
           network->reachability() != engine::NetworkReachability::NotReachable;
}

services::AdValue HouseAppOpenValue(const HouseAdSettings& settings) {
    // 0.0015 gives 1500 micro-units; rounding keeps a product a hair under 1500 from being cut to
    // 1499.
    return {static_cast<std::int64_t>(std::llround(settings.revenuePerImpression * 1.0e6)),
            settings.currency};
}

}  // namespace platform
