#pragma once
// Whether the local ad services have an ad to give, per format. A headless
// script switches them (`fill FORMAT on|off`); the ad services read them when
// they are asked to load.

#include <string_view>

namespace app {

enum class AdFormat { Interstitial, Rewarded, Banner, AppOpen };

class AdFill {
public:
    bool Has(AdFormat format) const { return filled[Index(format)]; }
    void Set(AdFormat format, bool on) { filled[Index(format)] = on; }

    // "interstitial", "rewarded", "banner" or "appopen"; false for another name.
    static bool FormatNamed(std::string_view name, AdFormat& format) {
        if (name == "interstitial")
            format = AdFormat::Interstitial;
        else if (name == "rewarded")
            format = AdFormat::Rewarded;
        else if (name == "banner")
            format = AdFormat::Banner;
        else if (name == "appopen")
            format = AdFormat::AppOpen;
        else
            return false;
        return true;
    }

private:
    static int Index(AdFormat format) { return static_cast<int>(format); }
    bool filled[4] = {true, true, true, true};
};

}  // namespace app
