#pragma once
// Whether the headless ad services have an ad to give, per format. A headless
// script switches them (`fill FORMAT on|off`); the ad services read them when
// they are asked to load.

#include <array>
#include <string_view>

#include "platform/ads/house_ads.h"

namespace platform {

class AdFill {
public:
    bool Has(HouseAdFormat format) const { return filled[Index(format)]; }
    void Set(HouseAdFormat format, bool on) { filled[Index(format)] = on; }

    // The format FormatName gives `name`; false for another name.
    static bool FormatNamed(std::string_view name, HouseAdFormat& format) {
        for (const HouseAdFormat f : {HouseAdFormat::Interstitial, HouseAdFormat::Rewarded,
                                      HouseAdFormat::Banner, HouseAdFormat::AppOpen}) {
            if (name == FormatName(f)) {
                format = f;
                return true;
            }
        }
        return false;
    }

private:
    static std::size_t Index(HouseAdFormat format) { return static_cast<std::size_t>(format); }
    std::array<bool, 4> filled{true, true, true, true};
};

}  // namespace platform
