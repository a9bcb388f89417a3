#include "app/headless_ad_network.h"

#if PLUMORA_HAVE_SERVICES

#include "engine/log.h"
#include "services/app_lovin_initializer.h"

namespace app {
namespace {

// The code a real network gives when it has no ad to serve.
constexpr int kNoFill = 509;

services::AppLovinInitializer* Controller() {
    return services::AppLovinInitializer::instance;
}

}  // namespace

void HeadlessAdNetwork::Initialize(std::string_view sdkKey) {
    initializedWith = sdkKey;
    engine::Log::Info("ads: headless network; the script's fill flags decide what it has");
}

bool HeadlessAdNetwork::IsInterstitialReady() const {
    return fill.Has(AdFormat::Interstitial) && !showing_;
}

void HeadlessAdNetwork::LoadInterstitial() {
    if (fill.Has(AdFormat::Interstitial)) {
        Post([] { Controller()->InterstitialAdReadyEvent(); });
    } else {
        Post([] { Controller()->InterstitialAdLoadFailedEvent(kNoFill, "no fill"); });
    }
}

void HeadlessAdNetwork::ShowInterstitial() {
    if (!IsInterstitialReady()) {
        Post([] { Controller()->InterstitialAdShowFailedEvent(kNoFill, "no ad ready"); });
        return;
    }
    showing_ = FullScreenAd::Interstitial;
    Post([] {
        Controller()->InterstitialAdOpenedEvent();
        Controller()->InterstitialAdShowSucceededEvent();
    });
}

bool HeadlessAdNetwork::IsRewardedVideoAvailable() const {
    return fill.Has(AdFormat::Rewarded) && !showing_;
}

void HeadlessAdNetwork::ShowRewardedVideo() {
    if (!IsRewardedVideoAvailable()) {
        Post([] { Controller()->RewardedVideoAdShowFailedEvent(); });
        return;
    }
    showing_ = FullScreenAd::Rewarded;
    Post([] { Controller()->RewardedVideoAdOpenedEvent(); });
}

bool HeadlessAdNetwork::Watch() {
    if (!showing_) return false;
    if (*showing_ == FullScreenAd::Rewarded) {
        Post([] {
            Controller()->RewardedVideoAdRewardedEvent();
            Controller()->RewardedVideoAdClosedEvent();
        });
    } else {
        Post([] { Controller()->InterstitialAdClosedEvent(); });
    }
    showing_.reset();
    return true;
}

bool HeadlessAdNetwork::Close() {
    if (!showing_) return false;
    if (*showing_ == FullScreenAd::Rewarded) {
        Post([] { Controller()->RewardedVideoAdClosedEvent(); });
    } else {
        Post([] { Controller()->InterstitialAdClosedEvent(); });
    }
    showing_.reset();
    return true;
}

bool HeadlessAdNetwork::Fail() {
    if (!showing_) return false;
    if (*showing_ == FullScreenAd::Rewarded) {
        Post([] { Controller()->RewardedVideoAdShowFailedEvent(); });
    } else {
        Post([] { Controller()->InterstitialAdShowFailedEvent(kNoFill, "the ad failed to play"); });
    }
    showing_.reset();
    return true;
}

void HeadlessAdNetwork::Deliver() {
    // An event may lead the controller to ask for more (a closed interstitial
    // loads the next one): those wait for the next delivery.
    std::vector<std::function<void()>> now;
    now.swap(queued);
    if (Controller() == nullptr) return;
    for (const auto& event : now) event();
}

}  // namespace app

#endif
