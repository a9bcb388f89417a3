#pragma once
// What the advert controller needs of an ad-mediation service. No such service
// exists on this machine yet: NoAdNetwork is the honest stand-in, which never
// has an ad to give, so nothing is ever shown and no reward is ever earned.
// A real (or local test) network implements this and reports its events back
// through the controller's handlers.

#include <string_view>

namespace services {

class AdMediation {
public:
    virtual ~AdMediation() = default;

    virtual void Initialize(std::string_view sdkKey) = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;
    virtual void LoadBanner() = 0;
    virtual bool IsBannerLoaded() const = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void SetPaused(bool paused) = 0;
};

class NoAdNetwork final : public AdMediation {
public:
    void Initialize(std::string_view sdkKey) override;
    bool IsInterstitialReady() const override { return false; }
    void LoadInterstitial() override;
    void ShowInterstitial() override;
    bool IsRewardedVideoAvailable() const override { return false; }
    void ShowRewardedVideo() override;
    void LoadBanner() override;
    bool IsBannerLoaded() const override { return false; }
    void DisplayBanner() override;
    void HideBanner() override {}
    void SetPaused(bool) override {}
};

}  // namespace services
