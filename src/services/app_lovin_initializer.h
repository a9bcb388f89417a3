#pragma once
// The advert controller: interstitials between levels under the pacing timer,
// rewarded videos routed to the operation their reward code names, the
// banner, and the flags that tell the app-open check what the player is
// returning from. It talks to an AdMediation; the one on this machine has no
// ads, so requests are logged (with their analytics events) and change nothing.
// Process-wide: the first one is `instance`; a duplicate destroys its object.

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/component.h"
#include "play/ads_port.h"
#include "services/ad_mediation.h"

namespace engine {
class PreferenceStore;
}

namespace services {

class AppLovinInitializer : public engine::Component, public play::AdsPort {
public:
    AppLovinInitializer();

    static inline AppLovinInitializer* instance = nullptr;

    static constexpr int kRewardCodes = 7;  // 1 extra bough .. 7 theme video
    static constexpr int kMaxRetryExponent = 6;

    // Scene settings.
    std::string sdkKey;
    std::string AOAId;
    engine::PreferenceStore* prefs = nullptr;  // not owned
    // Not owned; nullptr uses the built-in NoAdNetwork.
    AdMediation* mediation = nullptr;

    bool isBannerShowing = false;
    bool isIntersShowing = false;
    bool isRewardShowing = false;
    bool isOpenAdsShowing = false;
    bool showingRate = false;
    bool firstOpen = true;
    int retryAttempt = 0;
    int rewardOption = 0;
    int rewardQty = 0;
    bool rewardEarned = false;

    // What granting reward code c (1..7) calls, with the requested quantity. A
    // code left unset is logged as not granted, never counted as paid.
    std::array<std::function<void(int quantity)>, kRewardCodes + 1> rewardGrants;

    // play::AdsPort
    void ShowBanner(bool isShow) override;
    void ShowInterstitial() override;
    bool InterstitialReady() const override;
    bool noAds() const override { return noAds_; }
    void SetNoAds(bool value) { noAds_ = value; }

    void ShowRewarded(int type, int quantity);
    void HandleRewardEarned();
    void HideBannerF();
    void HandleIntersClosed() {}
    void CheckAOA();

    // Events of the mediation service (on the main thread).
    void InterstitialAdOpenedEvent();
    void InterstitialAdShowSucceededEvent();
    void InterstitialAdShowFailedEvent(int code, const std::string& description);
    void InterstitialAdClosedEvent();
    void InterstitialAdReadyEvent();
    void InterstitialAdLoadFailedEvent(int code, const std::string& description);
    void RewardedVideoAdOpenedEvent() { isRewardShowing = true; }
    void RewardedVideoAdRewardedEvent();
    void RewardedVideoAdClosedEvent();
    void RewardedVideoAdShowFailedEvent() { isRewardShowing = false; }
    void RewardedVideoAdReadyEvent() { retryAttempt = 0; }
    void RewardedVideoAvailabilityChangedEvent(bool available);
    void RewardedVideoAdLoadFailedEvent();

    // Seconds before the next interstitial load after `retryAttempt` failures.
    static float RetryDelay(int retryAttempt);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    AdMediation& Network();
    bool IsConnectionNetwork() const;
    void Track(const std::string& name);
    void LoadIntertitialIronSource();
    engine::Routine DelayHiddenReward();

    bool noAds_ = false;
    NoAdNetwork noAdNetwork;
};

}  // namespace services
