#include "services/app_lovin_initializer.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/preference_store.h"
#include "engine/world.h"
#include "play/analytics_port.h"
#include "play/collaborators.h"
#include "play/load_level.h"
#include "services/wait_for_inters.h"
#include "state/preferences.h"

namespace services {

namespace {
constexpr float kRewardHiddenDelay = 2.0f;  // seconds a closed video still counts as showing
}

AppLovinInitializer::AppLovinInitializer() = default;

void AppLovinInitializer::Awake() {
    if (instance != nullptr && instance != this) {
        world().Destroy(&gameObject());
        return;
    }
    instance = this;
}

void AppLovinInitializer::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void AppLovinInitializer::Start() {
    if (instance != this) return;
    firstOpen = true;
    engine::Log::Info("ads: advert controller started");
    Network().Initialize(sdkKey);
}

AdMediation& AppLovinInitializer::Network() {
    return mediation != nullptr ? *mediation : noAdNetwork;
}

bool AppLovinInitializer::IsConnectionNetwork() const {
    const engine::Network* network = world().services().network;
    return network != nullptr &&
           network->reachability() != engine::NetworkReachability::NotReachable;
}

void AppLovinInitializer::Track(const std::string& name) {
    if (play::AnalyticsPort* analytics = play::FindAnalytics(world())) {
        analytics->TrackEvent(name);
    } else {
        engine::Log::Info("ads: no analytics for event " + name);
    }
}

bool AppLovinInitializer::InterstitialReady() const {
    return WaitForInters::instance != nullptr && WaitForInters::instance->Ready();
}

void AppLovinInitializer::ShowInterstitial() {
    if (prefs != nullptr && state::Read(*prefs, state::Keys::noAds)) return;
    if (!Network().IsInterstitialReady()) {
        Track(IsConnectionNetwork() ? "INTERSTITIAL_ADS_ERROR"
                                    : "INTERSTITIAL_ADS_ERROR_NO_INTERNET");
        return;
    }
    if (!InterstitialReady()) return;
    Network().ShowInterstitial();
    isIntersShowing = true;
    Track("INTERSTITIAL_ADS");
}

void AppLovinInitializer::ShowRewarded(int type, int quantity) {
    rewardOption = type;
    rewardQty = quantity;
    if (!Network().IsRewardedVideoAvailable()) {
        Track(IsConnectionNetwork() ? "VIDEO_REWARD_ERROR" : "VIDEO_REWARD_ERROR_NO_INTERNET");
        return;
    }
    rewardEarned = false;
    isRewardShowing = true;
    Network().ShowRewardedVideo();
    Track("VIDEO_REWARD");
}

void AppLovinInitializer::HandleRewardEarned() {
    if (!rewardEarned) return;
    rewardEarned = false;
    if (rewardOption < 1 || rewardOption > kRewardCodes) return;
    const auto& grant = rewardGrants[static_cast<std::size_t>(rewardOption)];
    if (!grant) {
        engine::Log::Error("ads: reward code " + std::to_string(rewardOption) +
                           " has no operation to grant it; nothing was given");
        return;
    }
    grant(rewardQty);
}

void AppLovinInitializer::ShowBanner(bool isShow) {
    if (prefs != nullptr && state::Read(*prefs, state::Keys::noAds)) {
        HideBannerF();
        return;
    }
    if (!isShow) return;
    Network().LoadBanner();
    if (isBannerShowing) return;
    // Only a banner the network has really loaded counts as shown.
    if (!Network().IsBannerLoaded()) {
        engine::Log::Info("ads: no banner loaded; none shown");
        return;
    }
    Network().DisplayBanner();
    isBannerShowing = true;
    Track("BANNER_ADS");
}

void AppLovinInitializer::HideBannerF() {
    Network().HideBanner();
    isBannerShowing = false;
}

void AppLovinInitializer::CheckAOA() {
    engine::Log::Info("ads: no app-open ad service; nothing shown on return");
}

void AppLovinInitializer::InterstitialAdOpenedEvent() {
    if (play::LoadLevel::instance != nullptr) play::LoadLevel::instance->isShowedInters = true;
    engine::Log::Info("ads: InterstitialAdOpenedEvent");
    isIntersShowing = true;
}

void AppLovinInitializer::InterstitialAdShowSucceededEvent() {
    engine::Log::Info("ads: InterstitialAdShowSucceededEvent");
    isIntersShowing = true;
}

void AppLovinInitializer::InterstitialAdShowFailedEvent(int code, const std::string& description) {
    engine::Log::Info("ads: InterstitialAdShowFailedEvent code " + std::to_string(code) + " " +
                      description);
    isIntersShowing = false;
    LoadIntertitialIronSource();
}

void AppLovinInitializer::InterstitialAdClosedEvent() {
    isIntersShowing = false;
    LoadIntertitialIronSource();
}

void AppLovinInitializer::InterstitialAdReadyEvent() {
    engine::Log::Info("ads: InterstitialAdReadyEvent");
    retryAttempt = 0;
}

void AppLovinInitializer::InterstitialAdLoadFailedEvent(int code, const std::string& description) {
    engine::Log::Info("ads: InterstitialAdLoadFailedEvent code " + std::to_string(code) + " " +
                      description);
    if (IsConnectionNetwork()) Track("INTERSTITIAL_ADS_LOAD_FAIL");
    ++retryAttempt;
    Invoke([this] { LoadIntertitialIronSource(); }, RetryDelay(retryAttempt));
}

float AppLovinInitializer::RetryDelay(int retryAttempt) {
    return static_cast<float>(std::pow(2.0, std::min(kMaxRetryExponent, retryAttempt)));
}

void AppLovinInitializer::LoadIntertitialIronSource() {
    if (!Network().IsInterstitialReady()) Network().LoadInterstitial();
}

void AppLovinInitializer::RewardedVideoAdRewardedEvent() {
    rewardEarned = true;
    HandleRewardEarned();
}

void AppLovinInitializer::RewardedVideoAdClosedEvent() {
    StartCoroutine(DelayHiddenReward());
}

engine::Routine AppLovinInitializer::DelayHiddenReward() {
    co_await engine::Wait::Seconds(kRewardHiddenDelay);
    isRewardShowing = false;
}

void AppLovinInitializer::RewardedVideoAvailabilityChangedEvent(bool available) {
    if (available) retryAttempt = 0;
}

void AppLovinInitializer::RewardedVideoAdLoadFailedEvent() {
    if (IsConnectionNetwork()) Track("REWARDED_ADS_LOAD_FAIL");
    ++retryAttempt;
}

void AppLovinInitializer::OnApplicationPause(bool paused) {
    Network().SetPaused(paused);
    if (paused) {
        world().audio().SetPaused(true);
        return;
    }
    // Nothing else on the desktop lifts the audio pause on return.
    world().audio().SetPaused(false);
    if (showingRate) {
        showingRate = false;
    } else if (isRewardShowing) {
        isRewardShowing = false;
    } else if (firstOpen) {
        firstOpen = false;
    } else {
        CheckAOA();
    }
}

}  // namespace services
