#pragma once
// The house ads our local services serve: what each format is worth and how
// long it runs, and the impression data each showing yields. Shared by the
// window's network and the headless one.

#include <string>

#include "services/ad_event_types.h"

namespace engine {
class World;
}

namespace platform {

enum class HouseAdFormat { Interstitial, Rewarded, Banner, AppOpen };

struct HouseAdSettings {
    float loadDelaySeconds = 0.5f;          // a load answers after this long
    float interstitialCloseSeconds = 3.0f;  // the close control appears after
    float rewardedSeconds = 5.0f;           // a video must run this long to reward
    float appOpenCloseSeconds = 3.0f;
    double revenuePerImpression = 0.0015;  // US dollars, every format
    std::string currency = "USD";
    std::string storeUrl;  // where a banner tap leads
};

const char* FormatName(HouseAdFormat format);  // "interstitial", "rewarded", ...
// The network our house ads report in impression data.
inline constexpr const char* kHouseNetwork = "plumora_house";

services::ImpressionData HouseImpression(HouseAdFormat format, const HouseAdSettings& settings);
// The paid event of an app-open house ad, in micro-units.
services::AdValue HouseAppOpenValue(const HouseAdSettings& settings);

// Whether the world's device reports any network connection: our services
// fill only then, as a real network would.
bool Reachable(engine::World* world);

// Error codes our services give, as real networks do.
inline constexpr int kNoFillCode = 509;
inline constexpr int kNoConnectionCode = 520;

}  // namespace platform
