#pragma once
// What the advert controller needs of an ad-mediation network, and what the
// network reports back (AdMediationEvents, which the controller implements).
// The game runs on our own local networks: house ads in the window
// (platform/ads/local_ad_network.h), scripted ones headless
// (platform/ads/headless_ad_network.h). NoAdNetwork stands in when a run is
// given none: it never has an ad to give, so nothing is shown and no reward
// is earned.

#include <string>
#include <string_view>

#include "services/ad_event_types.h"

namespace services {

// A network's reports, on the main thread, some time after it was asked and
// never from inside the call that asked.
class AdMediationEvents {
public:
    virtual ~AdMediationEvents() = default;

    virtual void SdkInitializationCompletedEvent() = 0;
    virtual void InterstitialAdOpenedEvent() = 0;
    virtual void InterstitialAdShowSucceededEvent() = 0;
    virtual void InterstitialAdShowFailedEvent(int code, const std::string& description) = 0;
    virtual void InterstitialAdClosedEvent() = 0;
    virtual void InterstitialAdReadyEvent() = 0;
    virtual void InterstitialAdLoadFailedEvent(int code, const std::string& description) = 0;
    virtual void RewardedVideoAdOpenedEvent() = 0;
    virtual void RewardedVideoAdRewardedEvent() = 0;
    virtual void RewardedVideoAdClosedEvent() = 0;
    virtual void RewardedVideoAdShowFailedEvent() = 0;
    virtual void RewardedVideoAdReadyEvent() = 0;
    virtual void RewardedVideoAvailabilityChangedEvent(bool available) = 0;
    virtual void RewardedVideoAdLoadFailedEvent() = 0;
    virtual void BannerAdLoadedEvent() = 0;
    virtual void BannerAdLoadFailedEvent(int code, const std::string& description) = 0;
    virtual void BannerAdClickedEvent() = 0;
    virtual void BannerAdScreenPresentedEvent() = 0;
    virtual void BannerAdScreenDismissedEvent() = 0;
    virtual void BannerAdLeftApplicationEvent() = 0;
    virtual void ImpressionDataReadyEvent(const ImpressionData& impressionData) = 0;
};

class AdMediation {
public:
    virtual ~AdMediation() = default;

    // Starts the network; from now on it reports to `events`.
    virtual void Initialize(std::string_view sdkKey, AdMediationEvents& events) = 0;
    // `events` is going away: what the network would still tell them is
    // dropped. Nothing changes when another listener has taken their place.
    virtual void StopEvents(const AdMediationEvents& events) = 0;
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
    void Initialize(std::string_view sdkKey, AdMediationEvents& events) override;
    void StopEvents(const AdMediationEvents&) override {}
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
