#include "platform/ads/headless_ad_network.h"

#include "engine/log.h"

namespace platform {
namespace {

// The advert controller, as the network reports to it.
using Controller = services::AdMediationEvents;

}  // namespace

void HeadlessAdNetwork::Initialize(std::string_view sdkKey,
                                   services::AdMediationEvents& controller) {
    events.Listen(controller);
    initializedWith = sdkKey;
    engine::Log::Info("ads: headless network; the script's fill flags decide what it has");
    events.Post([](Controller& c) { c.SdkInitializationCompletedEvent(); });
}

std::optional<FullScreenAd> HeadlessAdNetwork::showing() const {
    if (showing_) return showing_;
    if (appOpen != nullptr && appOpen->showing()) return FullScreenAd::AppOpen;
    return std::nullopt;
}

bool HeadlessAdNetwork::IsInterstitialReady() const {
    return fill.Has(HouseAdFormat::Interstitial) && !showing();
}

void HeadlessAdNetwork::LoadInterstitial() {
    if (fill.Has(HouseAdFormat::Interstitial)) {
        events.Post([](Controller& c) { c.InterstitialAdReadyEvent(); });
    } else {
        events.Post([](Controller& c) { c.InterstitialAdLoadFailedEvent(kNoFillCode, "no fill"); });
    }
}

void HeadlessAdNetwork::ShowInterstitial() {
    if (!IsInterstitialReady()) {
        events.Post(
            [](Controller& c) { c.InterstitialAdShowFailedEvent(kNoFillCode, "no ad ready"); });
        return;
    }
    showing_ = FullScreenAd::Interstitial;
    const auto impression = HouseImpression(HouseAdFormat::Interstitial, house);
    events.Post([impression](Controller& c) {
        c.InterstitialAdOpenedEvent();
        c.InterstitialAdShowSucceededEvent();
        c.ImpressionDataReadyEvent(impression);
    });
}

bool HeadlessAdNetwork::IsRewardedVideoAvailable() const {
    return fill.Has(HouseAdFormat::Rewarded) && !showing();
}

void HeadlessAdNetwork::ShowRewardedVideo() {
    if (!IsRewardedVideoAvailable()) {
        events.Post([](Controller& c) { c.RewardedVideoAdShowFailedEvent(); });
        return;
    }
    showing_ = FullScreenAd::Rewarded;
    const auto impression = HouseImpression(HouseAdFormat::Rewarded, house);
    events.Post([impression](Controller& c) {
        c.RewardedVideoAdOpenedEvent();
        c.ImpressionDataReadyEvent(impression);
    });
}

void HeadlessAdNetwork::LoadBanner() {
    if (fill.Has(HouseAdFormat::Banner)) {
        events.Post([](Controller& c) { c.BannerAdLoadedEvent(); });
    } else {
        events.Post([](Controller& c) { c.BannerAdLoadFailedEvent(kNoFillCode, "no fill"); });
    }
}

void HeadlessAdNetwork::DisplayBanner() {
    if (bannerShown || !IsBannerLoaded()) return;
    bannerShown = true;
    const auto impression = HouseImpression(HouseAdFormat::Banner, house);
    events.Post([impression](Controller& c) { c.ImpressionDataReadyEvent(impression); });
}

bool HeadlessAdNetwork::Watch() {
    if (!showing_) return appOpen != nullptr && appOpen->End(false);
    if (*showing_ == FullScreenAd::Rewarded) {
        events.Post([](Controller& c) {
            c.RewardedVideoAdRewardedEvent();
            c.RewardedVideoAdClosedEvent();
        });
    } else {
        events.Post([](Controller& c) { c.InterstitialAdClosedEvent(); });
    }
    showing_.reset();
    return true;
}

bool HeadlessAdNetwork::Close() {
    if (!showing_) return appOpen != nullptr && appOpen->End(false);
    if (*showing_ == FullScreenAd::Rewarded) {
        events.Post([](Controller& c) { c.RewardedVideoAdClosedEvent(); });
    } else {
        events.Post([](Controller& c) { c.InterstitialAdClosedEvent(); });
    }
    showing_.reset();
    return true;
}

bool HeadlessAdNetwork::Fail() {
    if (!showing_) return appOpen != nullptr && appOpen->End(true);
    if (*showing_ == FullScreenAd::Rewarded) {
        events.Post([](Controller& c) { c.RewardedVideoAdShowFailedEvent(); });
    } else {
        events.Post([](Controller& c) {
            c.InterstitialAdShowFailedEvent(kNoFillCode, "the ad failed to play");
        });
    }
    showing_.reset();
    return true;
}

void HeadlessAdNetwork::Deliver() {
    // An event may lead the controller to ask for more (a closed interstitial
    // loads the next one): those wait for the next delivery.
    events.Deliver();
    if (appOpen != nullptr) appOpen->Deliver();
}

// --- app-open -----------------------------------------------------------------

void HeadlessAppOpenService::Initialize(
    std::function<void(const std::vector<services::AdapterStatus>&)> done) {
    Post([done = std::move(done)] {
        if (done) done({{"headless_app_open", true}});
    });
}

void HeadlessAppOpenService::Load(std::string_view, LoadDone done) {
    loaded_ = false;
    const bool filled = fill.Has(HouseAdFormat::AppOpen);
    Post([this, filled, done = std::move(done)] {
        loaded_ = filled;
        if (done) done(filled ? "" : "no fill");
    });
}

void HeadlessAppOpenService::Show() {
    if (!loaded_ || showing_) {
        Post([this] {
            if (events != nullptr) events->HandleAdFailedToPresentFullScreenContent("no ad loaded");
        });
        return;
    }
    loaded_ = false;
    showing_ = true;
    const services::AdValue value = HouseAppOpenValue(house);
    Post([this, value] {
        if (events == nullptr) return;
        events->HandleAdDidPresentFullScreenContent();
        events->HandleAdDidRecordImpression();
        events->HandlePaidEvent(value);
    });
}

bool HeadlessAppOpenService::End(bool failed) {
    if (!showing_) return false;
    showing_ = false;
    Post([this, failed] {
        if (events == nullptr) return;
        if (failed) {
            events->HandleAdFailedToPresentFullScreenContent("the ad failed to play");
        } else {
            events->HandleAdDidDismissFullScreenContent();
        }
    });
    return true;
}

void HeadlessAppOpenService::Deliver() {
    std::vector<std::function<void()>> now;
    now.swap(queued);
    for (const auto& event : now) event();
}

}  // namespace platform
