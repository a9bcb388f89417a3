#pragma once
// What the level flow asks of the advert controller (AppLovinInitializer, with
// its pacing timer WaitForInters). The process-wide advert component implements
// it; the level flow finds it in the world. Without one, no banner or
// interstitial is requested (a logged no-op) and the build counts as carrying
// adverts.

namespace play {

class AdsPort {
public:
    virtual ~AdsPort() = default;

    virtual void ShowBanner(bool show) = 0;
    // Requests an interstitial. The controller itself sets the level flow's
    // isShowedInters when one actually opens.
    virtual void ShowInterstitial() = 0;
    // The interstitial pacing timer allows one now (WaitForInters.Ready).
    virtual bool InterstitialReady() const = 0;
    // The ad-free build switch (scene setting `noAds`).
    virtual bool noAds() const = 0;
};

}  // namespace play
