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
#include "play/screens_port.h"
#include "services/admob_inittilizer.h"
#include "services/analytics_service.h"
#include "services/crashlytics_init.h"
#include "services/log_event_manager.h"
#include "services/wait_for_inters.h"
#include "state/preference_keys.h"
#include "state/preferences.h"

namespace services {

AppLovinInitializer::AppLovinInitializer() = default;

// A duplicate destroys its whole game object, not just this component, and leaves `instance`
// pointing at the first controller.
void AppLovinInitializer::Awake() {
    if (instance != nullptr && instance != this) {
        world().Destroy(&gameObject());
        return;
    }
    instance = this;
}

void AppLovinInitializer::OnDestroy() {
    if (instance != this) return;
    Network().StopEvents(*this);
    instance = nullptr;
}

void AppLovinInitializer::Start() {
    // A duplicate that still reaches Start must not initialise the network a second time.
    if (instance != this) return;
    firstOpen = true;
    InitializeIronSource();
}

// Our networks take no consent or privacy setting: none is claimed.
void AppLovinInitializer::InitializeIronSource() {
    engine::Log::Info(std::string("ads: advert controller started; starting the ad network") +
                      (noAds_ ? " (ad-free build: rewarded videos only)" : ""));
    Network().Initialize(sdkKey, *this);
}

AdMediation& AppLovinInitializer::Network() {
    // Chosen afresh on each call, so a change of `mediation` takes effect at the next request. The
    // fallback is a member, so the reference is valid as long as this controller.
    return mediation != nullptr ? *mediation : noAdNetwork;
}

bool AppLovinInitializer::IsConnectionNetwork() const {
    // A world without a network service counts as offline, which selects the NO_INTERNET event
    // names.
    const engine::Network* network = world().services().network;
    return network != nullptr &&
           network->reachability() != engine::NetworkReachability::NotReachable;
}

// Either ad-free switch stops interstitials and the banner: the saved key, or
// the ad-free build itself (which would otherwise still show both).
bool AppLovinInitializer::AdFree() const {
    // Without a preference store only the build switch counts. The app-open checks test noAds_
    // directly, so the saved key has no effect on them.
    return noAds_ || (prefs != nullptr && state::Read(*prefs, state::Keys::noAds));
}

void AppLovinInitializer::Track(const std::string& name) {
    play::Analytics(world()).TrackEvent(name);
}

// --- start-up ---------------------------------------------------------------

void AppLovinInitializer::SdkInitializationCompletedEvent() {
    engine::Log::Info("ads: SdkInitializationCompletedEvent");
    sdkReady = true;
    // Ad-free, nothing would ever show the banner or an interstitial: none is loaded.
    if (AdFree()) {
        engine::Log::Info("ads: ad-free: no banner or interstitial is loaded");
    } else {
        InitializeBannerIronSource();
        InitializeIntertitialIronSource();
    }
    InitializeVideoReawardIronSource();
}

void AppLovinInitializer::InitializeBannerIronSource() {
    Network().LoadBanner();
}

void AppLovinInitializer::InitializeIntertitialIronSource() {
    LoadIntertitialIronSource();
}

void AppLovinInitializer::InitializeVideoReawardIronSource() {
    // AdMediation has no load call for rewarded videos, so there is nothing to ask for here.
    engine::Log::Info("ads: rewarded videos load inside the network");
}

// --- interstitials ----------------------------------------------------------

bool AppLovinInitializer::InterstitialReady() const {
    // Without a pacing timer the answer is false, so ShowInterstitial shows nothing.
    return WaitForInters::instance != nullptr && WaitForInters::instance->Ready();
}

void AppLovinInitializer::ShowInterstitial() {
    if (AdFree()) return;
    // Readiness is tested before pacing, so a missing ad is tracked even while the timer is still
    // running. A show held back by the timer alone leaves no event.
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
    // Left set, this flag would keep CheckAOA from showing an app-open ad although no interstitial
    // is on screen.
    isIntersShowing = false;
    LoadIntertitialIronSource();
}

void AppLovinInitializer::InterstitialAdClosedEvent() {
    engine::Log::Info("ads: InterstitialAdClosedEvent");
    // Cleared at once, unlike a rewarded video, whose flag lasts kHiddenDelay after closing.
    // DelayInters is the delayed way to clear this one.
    isIntersShowing = false;
    LoadIntertitialIronSource();
}

void AppLovinInitializer::InterstitialAdReadyEvent() {
    engine::Log::Info("ads: InterstitialAdReadyEvent");
    // The next failure starts the back-off again at 2 seconds.
    retryAttempt = 0;
}

void AppLovinInitializer::InterstitialAdLoadFailedEvent(int code, const std::string& description) {
    engine::Log::Info("ads: InterstitialAdLoadFailedEvent code " + std::to_string(code) + " " +
                      description);
    if (IsConnectionNetwork()) Track("INTERSTITIAL_ADS_LOAD_FAIL");
    // Counted before the delay is worked out, so a first failure waits 2 seconds and a second in a
    // row waits 4. The retry is scheduled offline too; only the event needs a connection.
    ++retryAttempt;
    Invoke([this] { LoadIntertitialIronSource(); }, RetryDelay(retryAttempt));
}

float AppLovinInitializer::RetryDelay(int retryAttempt) {
    // The exponent is capped at kMaxRetryExponent: attempt 3 gives 8 seconds, while attempts 6 and
    // 10 both give 64.
    return static_cast<float>(std::pow(2.0, std::min(kMaxRetryExponent, retryAttempt)));
}

void AppLovinInitializer::LoadIntertitialIronSource() {
    // An ad already held is kept, so a retry that fires after another load has succeeded asks for
    // nothing.
    if (!Network().IsInterstitialReady()) Network().LoadInterstitial();
}

void AppLovinInitializer::DelayInters() {
    StartCoroutine(DelayHiddenInters());
}

engine::Routine AppLovinInitializer::DelayHiddenInters() {
    co_await engine::Wait::Seconds(kHiddenDelay);
    isIntersShowing = false;
}

// --- rewarded videos --------------------------------------------------------

void AppLovinInitializer::ShowRewarded(int type, int quantity) {
    rewardOption = type;
    rewardQty = quantity;
    if (!Network().IsRewardedVideoAvailable()) {
        const bool online = IsConnectionNetwork();
        Track(online ? "VIDEO_REWARD_ERROR" : "VIDEO_REWARD_ERROR_NO_INTERNET");
        // Offline the player is told why nothing plays; the button can be pressed again.
        if (!online) {
            if (play::ScreensPort* screens = play::FindScreens(world()))
                screens->ShowNetworkError();
        }
        return;
    }
    rewardEarned = false;
    isRewardShowing = true;
    Network().ShowRewardedVideo();
    Track("VIDEO_REWARD");
}

void AppLovinInitializer::HandleRewardEarned() {
    if (!rewardEarned) return;
    // Used up before anything is granted, so a second call for the same reward returns early. It
    // stays used up when the code turns out to grant nothing.
    rewardEarned = false;
    // rewardGrants has kRewardCodes + 1 entries so that codes index it directly and entry 0 is
    // spare. Codes 0 and 8 both stop here, before the array is touched.
    if (rewardOption < 1 || rewardOption > kRewardCodes) {
        engine::Log::Info("ads: reward code " + std::to_string(rewardOption) + " grants nothing");
        return;
    }
    const auto& grant = rewardGrants[static_cast<std::size_t>(rewardOption)];
    // Calling an empty std::function throws, so an unset code is logged instead.
    if (!grant) {
        engine::Log::Error("ads: reward code " + std::to_string(rewardOption) +
                           " has no operation to grant it; nothing was given");
        return;
    }
    grant(rewardQty);
}

void AppLovinInitializer::RewardedVideoAdRewardedEvent() {
    // The reward is granted on this event and not on closing, so the order of the two events does
    // not matter.
    rewardEarned = true;
    HandleRewardEarned();
}

void AppLovinInitializer::RewardedVideoAdClosedEvent() {
    DelayReward();
}

void AppLovinInitializer::DelayReward() {
    StartCoroutine(DelayHiddenReward());
}

engine::Routine AppLovinInitializer::DelayHiddenReward() {
    // A return to the game within this time still finds the flag set and skips the app-open check.
    // OnApplicationPause may clear it sooner.
    co_await engine::Wait::Seconds(kHiddenDelay);
    isRewardShowing = false;
}

void AppLovinInitializer::RewardedVideoAvailabilityChangedEvent(bool available) {
    // Losing availability changes nothing; only a video becoming available ends the run of
    // failures.
    if (available) retryAttempt = 0;
}

void AppLovinInitializer::RewardedVideoAdLoadFailedEvent() {
    if (IsConnectionNetwork()) Track("REWARDED_ADS_LOAD_FAIL");
    // The counter is shared with interstitials, though no reload is scheduled here. After one
    // failure here from a count of 0, the next interstitial failure waits 4 seconds instead of 2.
    ++retryAttempt;
}

// --- banner -----------------------------------------------------------------

void AppLovinInitializer::ShowBanner(bool isShow) {
    // When ad-free, either value of isShow cancels a pending request and takes down a banner
    // already on screen.
    if (AdFree()) {
        bannerWanted = false;
        HideBannerF();
        return;
    }
    // Otherwise a false request leaves the banner as it is; HideBannerF is the call that hides it.
    if (!isShow) return;
    InitializeBannerIronSource();
    if (isBannerShowing) return;
    // A banner still loading is displayed when its load is reported.
    bannerWanted = true;
    // Covers a banner loaded earlier, and a network that reports the load from inside LoadBanner,
    // before bannerWanted was set.
    if (Network().IsBannerLoaded()) DisplayLoadedBanner();
}

void AppLovinInitializer::DisplayLoadedBanner() {
    // Load reports also arrive for the start-up load, which nobody asked to see. Ad-free is tested
    // again because it may have been switched on while the banner was loading.
    if (!bannerWanted || isBannerShowing || AdFree()) return;
    Network().DisplayBanner();
    isBannerShowing = true;
    bannerWanted = false;
    Track("BANNER_ADS");
}

void AppLovinInitializer::HideBannerF() {
    Network().HideBanner();
    isBannerShowing = false;
}

void AppLovinInitializer::BannerAdLoadedEvent() {
    engine::Log::Info("ads: BannerAdLoadedEvent");
    DisplayLoadedBanner();
}

void AppLovinInitializer::BannerAdLoadFailedEvent(int code, const std::string& description) {
    // No retry is scheduled. A pending bannerWanted survives the failure, so the next successful
    // load still displays the banner.
    if (IsConnectionNetwork()) Track("BANNER_ADS_LOAD_FAIL");
    engine::Log::Info("ads: BannerAdLoadFailedEvent code " + std::to_string(code) + " " +
                      description);
}

void AppLovinInitializer::BannerAdClickedEvent() {
    engine::Log::Info("ads: BannerAdClickedEvent");
}

void AppLovinInitializer::BannerAdScreenPresentedEvent() {
    engine::Log::Info("ads: BannerAdScreenPresentedEvent");
}

void AppLovinInitializer::BannerAdScreenDismissedEvent() {
    engine::Log::Info("ads: BannerAdScreenDismissedEvent");
}

void AppLovinInitializer::BannerAdLeftApplicationEvent() {
    engine::Log::Info("ads: BannerAdLeftApplicationEvent");
    // The player leaves the game through the banner, so the next return uses up this flag instead
    // of checking for an app-open ad.
    showingRate = true;
}

// --- revenue ----------------------------------------------------------------

void AppLovinInitializer::ImpressionDataReadyEvent(const ImpressionData& impressionData) {
    engine::Log::Info("ads: ImpressionDataReadyEvent " + impressionData.ToString());
    engine::Log::Info("ads: ImpressionDataReadyEvent raw " + impressionData.raw);
    // The two reports are independent: a missing attribution service does not stop the event, and
    // each one skips an unpriced impression by itself.
    sendRevAdjust(impressionData);
    OnPaidEvent(&impressionData);
}

void AppLovinInitializer::sendRevAdjust(const ImpressionData& impressionData) {
    // An unpriced impression is no revenue: reporting 0 would skew the figures.
    if (!impressionData.revenue) return;
    AdRevenueRecord record;
    record.source = attribution != nullptr ? attribution->MediationSource() : "mediation";
    record.revenue = *impressionData.revenue;
    record.currency = "USD";
    record.network = impressionData.adNetwork;
    record.unit = impressionData.adUnit;
    record.placement = impressionData.placement;
    if (attribution != nullptr) {
        attribution->TrackAdRevenue(record);
    } else {
        engine::Log::Info("ads: no attribution service for revenue " +
                          std::to_string(record.revenue));
    }
}

void AppLovinInitializer::OnPaidEvent(const ImpressionData* impressionData) {
    if (impressionData == nullptr || !impressionData->revenue) return;
    // Before the platform's check has answered the event waits for it (and
    // is dropped if the check fails); after a failed check it is not sent.
    if (!CrashlyticsInit::initComplete && !CrashlyticsInit::checkPending) return;
    EventParameters parameters{
        {"ad_platform", std::string(kAdPlatform)}, {"ad_source", impressionData->adNetwork},
        {"ad_unit_name", impressionData->adUnit},  {"ad_format", impressionData->placement},
        {"value", *impressionData->revenue},       {"currency", std::string("USD")},
    };
    if (LogEventManager::instance != nullptr) {
        LogEventManager::instance->TrackEvent("ad_impression", parameters, true);
    } else {
        engine::Log::Info("ads: no analytics for ad_impression");
    }
}

// --- app-open ads -----------------------------------------------------------

void AppLovinInitializer::CheckAOA() {
    world().RunTask(CheckAOAAfterWait());
}

engine::Routine AppLovinInitializer::CheckAOAAfterWait() {
    co_await engine::Wait::Realtime(kAppOpenCheckDelay);
    // The flags as they are now: an interstitial closed meanwhile no longer counts.
    if (isRewardShowing || isIntersShowing || noAds_) co_return;
    ShowWithinDailyCap();
}

void AppLovinInitializer::CheckAOAOpen() {
    // Unlike CheckAOA, this neither waits nor looks at the showing flags; only the ad-free build
    // stops it before the daily cap.
    if (noAds_) return;
    ShowWithinDailyCap();
}

void AppLovinInitializer::ShowWithinDailyCap() {
    // Without a preference store there is nowhere to keep the count, so no cap applies.
    if (prefs == nullptr) {
        ShowAdIfReady();
        return;
    }
    const engine::LocalClock* clock = world().services().localClock;
    const engine::LocalDateTime now = clock != nullptr ? clock->Now() : engine::LocalDateTime{};
    const std::string today = state::AoaDayText(now.year, now.month, now.day);
    // Any different day text starts a new count, not only a later one. The reset comes before
    // ShowAdIfReady, which adds one, so the first ad of the day leaves the count at 1.
    if (today != state::Read(*prefs, state::Keys::lastdayAoa)) {
        state::Write(*prefs, state::Keys::lastdayAoa, today);
        state::Write(*prefs, state::Keys::timeShowAoa, 0);
        ShowAdIfReady();
        return;
    }
    // At 4 an available ad is shown and the count becomes 5; at 5 nothing is shown, tracked or
    // loaded.
    if (state::Read(*prefs, state::Keys::timeShowAoa) != kAppOpenPerDay) ShowAdIfReady();
}

void AppLovinInitializer::ShowAdIfReady() {
    if (admob != nullptr && admob->IsOnresumeAvailable()) {
        // Set before the show, because the dismissal handler clears it and could run during that
        // call.
        isOpenAdsShowing = true;
        if (prefs != nullptr) {
            // Counted when the show is asked for, so an ad that then fails to present still uses
            // one of the day's places.
            state::Write(*prefs, state::Keys::timeShowAoa,
                         state::Read(*prefs, state::Keys::timeShowAoa) + 1);
        }
        Track("OPEN_APP_ADS");
        admob->ShowOnResumeAvailable();
        return;
    }
    // A miss does not touch the daily count. The load asked here serves a later check, as nothing
    // is shown when it completes.
    Track("OPEN_APP_ADS_LOAD_FAIL");
    if (admob != nullptr) {
        admob->LoadOnResumeAd();
    } else {
        engine::Log::Info("ads: no app-open controller; nothing to load");
    }
}

// --- the rest ---------------------------------------------------------------

void AppLovinInitializer::showToastOnUiThread(const std::string& toastString) {
    // No toast service is the desktop's "no current activity": nothing shown.
    if (engine::Toast* toast = world().services().toast) toast->Show(toastString);
}

void AppLovinInitializer::OnApplicationPause(bool paused) {
    Network().SetPaused(paused);
    if (paused) {
        world().audio().SetPaused(true);
        return;
    }
    // Nothing else on the desktop lifts the audio pause on return.
    world().audio().SetPaused(false);
    // Each return uses up at most one flag, in this order, and the app-open check runs only when
    // none is set. With showingRate and firstOpen both set, the first return clears showingRate,
    // the second clears firstOpen and the third calls CheckAOA.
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
