#pragma once
// The advert controller: it starts the mediation service and, once that
// reports it is ready, sets up the banner, the interstitial (loading the first
// one) and the rewarded video; it shows interstitials between levels under the
// pacing timer, rewarded videos routed to the operation their reward code
// names, and the banner; it reports each impression's revenue; and it keeps
// the flags that tell the app-open check what the player is returning from.
// Process-wide: the first one is `instance`; a duplicate destroys its object.

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/component.h"
#include "play/ads_port.h"
#include "play/rewarded_videos.h"
#include "services/ad_event_types.h"
#include "services/ad_mediation.h"

namespace engine {
class PreferenceStore;
}

namespace services {

class AdmobInittilizer;
class AttributionService;

class AppLovinInitializer : public engine::Component,
                            public play::AdsPort,
                            public AdMediationEvents {
public:
    AppLovinInitializer();

    static inline AppLovinInitializer* instance = nullptr;

    static constexpr int kRewardCodes = play::kRewardCodes;  // see play/rewarded_videos.h
    static constexpr int kMaxRetryExponent = 6;
    static constexpr int kAppOpenPerDay = 5;
    static constexpr float kAppOpenCheckDelay = 0.5f;  // seconds after a return
    static constexpr float kHiddenDelay = 2.0f;  // seconds a closed ad still counts as showing
    static constexpr const char* kAdPlatform = "plumora_local_mediation";

    // Scene settings.
    std::string sdkKey;
    std::string AOAId;
    engine::PreferenceStore* prefs = nullptr;  // not owned
    // Not owned; nullptr uses the built-in NoAdNetwork.
    AdMediation* mediation = nullptr;
    AttributionService* attribution = nullptr;  // not owned; nullptr logs the record only
    AdmobInittilizer* admob = nullptr;          // the app-open controller beside it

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

    // What granting reward code c (1..kRewardCodes) calls, with the requested quantity. A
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
    // App-open checks: on a return from the background (after 0.5 s), on the
    // first launch from the loading scene, and the show-or-load itself.
    void CheckAOA();
    void CheckAOAOpen();
    void ShowAdIfReady();
    // A short message over the game (the system toast), gone by itself.
    void showToastOnUiThread(const std::string& toastString);
    // Starts the 2-second routine that clears isIntersShowing.
    void DelayInters();
    void DelayReward();

    // AdMediationEvents: what the mediation network reports.
    void SdkInitializationCompletedEvent() override;
    void InterstitialAdOpenedEvent() override;
    void InterstitialAdShowSucceededEvent() override;
    void InterstitialAdShowFailedEvent(int code, const std::string& description) override;
    void InterstitialAdClosedEvent() override;
    void InterstitialAdReadyEvent() override;
    void InterstitialAdLoadFailedEvent(int code, const std::string& description) override;
    void RewardedVideoAdOpenedEvent() override { isRewardShowing = true; }
    void RewardedVideoAdRewardedEvent() override;
    void RewardedVideoAdClosedEvent() override;
    void RewardedVideoAdShowFailedEvent() override { isRewardShowing = false; }
    void RewardedVideoAdReadyEvent() override { retryAttempt = 0; }
    void RewardedVideoAvailabilityChangedEvent(bool available) override;
    void RewardedVideoAdLoadFailedEvent() override;
    void BannerAdLoadedEvent() override;
    void BannerAdLoadFailedEvent(int code, const std::string& description) override;
    void BannerAdClickedEvent() override;
    void BannerAdScreenPresentedEvent() override;
    void BannerAdScreenDismissedEvent() override;
    void BannerAdLeftApplicationEvent() override;
    void ImpressionDataReadyEvent(const ImpressionData& impressionData) override;

    // The two reports of one mediation impression: the attribution record and
    // the "ad_impression" event.
    void sendRevAdjust(const ImpressionData& impressionData);
    void OnPaidEvent(const ImpressionData* impressionData);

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
    bool AdFree() const;
    void Track(const std::string& name);
    void InitializeIronSource();
    void InitializeBannerIronSource();
    void InitializeIntertitialIronSource();
    void InitializeVideoReawardIronSource();
    void LoadIntertitialIronSource();
    void DisplayLoadedBanner();
    // The daily cap of app-open ads, then ShowAdIfReady.
    void ShowWithinDailyCap();
    engine::Routine DelayHiddenReward();
    engine::Routine DelayHiddenInters();
    engine::Routine CheckAOAAfterWait();

    bool noAds_ = false;
    bool sdkReady = false;
    bool bannerWanted = false;  // ShowBanner(true) asked; display once it loads
    NoAdNetwork noAdNetwork;
};

}  // namespace services
