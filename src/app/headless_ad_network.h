#pragma once
// The ad network of a headless run: it has an ad to give in each format while
// the script's fill flag for it is on, puts a full-screen ad "on screen" when
// the advert controller shows one, and ends it the way the script says
// (watched to the end, closed early, or failed). Its events reach the advert
// controller between frames, as a real network's arrive on the main thread.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/ad_fill.h"

#if PLUMORA_HAVE_SERVICES
#include "services/ad_mediation.h"
#endif

namespace app {

enum class FullScreenAd { Interstitial, Rewarded };

#if PLUMORA_HAVE_SERVICES

class HeadlessAdNetwork final : public services::AdMediation {
public:
    explicit HeadlessAdNetwork(const AdFill& fill) : fill(fill) {}

    void Initialize(std::string_view sdkKey) override;
    bool IsInterstitialReady() const override;
    void LoadInterstitial() override;
    void ShowInterstitial() override;
    bool IsRewardedVideoAvailable() const override;
    void ShowRewardedVideo() override;
    void LoadBanner() override {}
    bool IsBannerLoaded() const override { return fill.Has(AdFormat::Banner); }
    void DisplayBanner() override { bannerShown = IsBannerLoaded(); }
    void HideBanner() override { bannerShown = false; }
    void SetPaused(bool) override {}

    // The script's verdict on the full-screen ad showing; false when none is.
    bool Watch();
    bool Close();
    bool Fail();

    // Hands the queued events to the advert controller (after each frame).
    void Deliver();

    std::optional<FullScreenAd> showing() const { return showing_; }
    bool banner() const { return bannerShown; }
    const std::string& sdkKey() const { return initializedWith; }

private:
    void Post(std::function<void()> event) { queued.push_back(std::move(event)); }

    const AdFill& fill;
    std::optional<FullScreenAd> showing_;
    bool bannerShown = false;
    std::string initializedWith;
    std::vector<std::function<void()>> queued;
};

#endif

}  // namespace app
