#include "platform/ads/local_ad_network.h"

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/world.h"

namespace platform {
namespace {

// The advert controller, as the network reports to it.
using Controller = services::AdMediationEvents;

// A failed rewarded load asks again by itself after this long.
constexpr float kRewardedRetrySeconds = 10.0f;
constexpr const char* kNoConnection = "no network connection";

// Hands the network's events over once a frame, on the main thread.
class AdDelivery final : public engine::Component {
public:
    LocalAdNetwork* network = nullptr;

protected:
    void Update() override {
        if (network != nullptr) network->Deliver();
    }
};

}  // namespace

void LocalAdNetwork::Attach(engine::World& w) {
    world = &w;
    engine::GameObject* object = w.CreateObject("LocalAdNetwork");
    // The object carries event delivery, so it has to survive scene loads or queued events would
    // stop arriving.
    w.DontDestroyOnLoad(object);
    object->AddComponent<AdDelivery>()->network = this;
}

bool LocalAdNetwork::Reachable() const {
    return platform::Reachable(world);
}

// Without a world fn is dropped, not run. Callers capture this, so the network must still exist
// when the timer fires.
void LocalAdNetwork::After(float seconds, std::function<void()> fn) {
    if (world == nullptr) return;
    world->Invoke(nullptr, std::move(fn), seconds);
}

void LocalAdNetwork::Post(AdEventQueue::Event event) {
    events.Post(std::move(event));
    if (world != nullptr) world->RequestRedraw();  // delivered next frame, even when idle
}

void LocalAdNetwork::Initialize(std::string_view, services::AdMediationEvents& controller) {
    events.Listen(controller);
    if (world == nullptr) {
        engine::Log::Warning("ads: local network has no world to show ads in; none will load");
        return;
    }
    engine::Log::Info("ads: local house-ad network starting");
    After(settings.loadDelaySeconds, [this] {
        initialised = true;
        Post([](Controller& c) { c.SdkInitializationCompletedEvent(); });
        LoadRewarded();
    });
}

// --- interstitial -----------------------------------------------------------

bool LocalAdNetwork::IsInterstitialReady() const {
    // Nothing here resets showing by hand; a loaded ad counts as ready again once the handle tests
    // false because the overlay is gone.
    return interstitialReady && !showing;
}

void LocalAdNetwork::LoadInterstitial() {
    // A call during a load, or with an ad in stock, posts nothing, so one load gives one answer.
    if (interstitialLoading || interstitialReady) return;
    interstitialLoading = true;
    After(settings.loadDelaySeconds, [this] {
        interstitialLoading = false;
        // The connection is checked when the delay ends, not when the load was asked for. On
        // failure both flags are false and the caller may ask again; there is no retry here.
        if (Reachable()) {
            interstitialReady = true;
            Post([](Controller& c) { c.InterstitialAdReadyEvent(); });
        } else {
            Post([](Controller& c) {
                c.InterstitialAdLoadFailedEvent(kNoConnectionCode, kNoConnection);
            });
        }
    });
}

void LocalAdNetwork::ShowInterstitial() {
    if (!IsInterstitialReady()) {
        Post([](Controller& c) { c.InterstitialAdShowFailedEvent(kNoFillCode, "no ad ready"); });
        return;
    }
    // Spent before opening, so one load serves one showing and the next load can start while this
    // ad is still up.
    interstitialReady = false;
    Open(HouseAdFormat::Interstitial);
    // Both calls travel in one event, so they stay in this order. Open has already queued the
    // impression ahead of them.
    Post([](Controller& c) {
        c.InterstitialAdOpenedEvent();
        c.InterstitialAdShowSucceededEvent();
    });
}

// --- rewarded ---------------------------------------------------------------

bool LocalAdNetwork::IsRewardedVideoAvailable() const {
    return rewardedReady && !showing;
}

void LocalAdNetwork::LoadRewarded() {
    // Start-up, a closed video and the retry timer all lead here; the guard keeps overlapping
    // calls from starting a second load.
    if (rewardedLoading || rewardedReady) return;
    rewardedLoading = true;
    After(settings.loadDelaySeconds, [this] {
        rewardedLoading = false;
        if (Reachable()) {
            rewardedReady = true;
            Post([](Controller& c) {
                c.RewardedVideoAvailabilityChangedEvent(true);
                c.RewardedVideoAdReadyEvent();
            });
            return;
        }
        Post([](Controller& c) { c.RewardedVideoAdLoadFailedEvent(); });
        // The loading flag is already cleared, so the retry passes the guard. Offline with the
        // default delay, attempts come about 10.5 seconds apart: 10 of waiting and 0.5 of loading.
        After(kRewardedRetrySeconds, [this] { LoadRewarded(); });
    });
}

void LocalAdNetwork::ShowRewardedVideo() {
    if (!IsRewardedVideoAvailable()) {
        Post([](Controller& c) { c.RewardedVideoAdShowFailedEvent(); });
        return;
    }
    rewardedReady = false;
    Open(HouseAdFormat::Rewarded);
    Post([](Controller& c) { c.RewardedVideoAdOpenedEvent(); });
}

// --- both full-screen formats -------------------------------------------------

void LocalAdNetwork::Open(HouseAdFormat format) {
    HouseAdOverlay* overlay = HouseAdOverlay::Show(*world, format, settings);
    showing = overlay;
    const services::ImpressionData impression = HouseImpression(format, settings);
    Post([impression](Controller& c) { c.ImpressionDataReadyEvent(impression); });
    if (format == HouseAdFormat::Rewarded) {
        // The overlay reports the reward once; the video rewards once.
        overlay->onRewardDue = [this] {
            Post([](Controller& c) { c.RewardedVideoAdRewardedEvent(); });
        };
        // The flag is ignored because the reward travels through onRewardDue; a video closed early
        // sends just the close. The ready flag was cleared at the show, so the reload goes ahead.
        overlay->onClosed = [this](bool) {
            Post([](Controller& c) { c.RewardedVideoAdClosedEvent(); });
            LoadRewarded();
        };
    } else {
        overlay->onClosed = [this](bool) {
            Post([](Controller& c) { c.InterstitialAdClosedEvent(); });
        };
    }
}

// --- banner -----------------------------------------------------------------

void LocalAdNetwork::LoadBanner() {
    if (bannerLoading || bannerLoaded || world == nullptr) return;
    bannerLoading = true;
    After(settings.loadDelaySeconds, [this] {
        bannerLoading = false;
        if (Reachable()) {
            bannerLoaded = true;
            Post([](Controller& c) { c.BannerAdLoadedEvent(); });
        } else {
            Post(
                [](Controller& c) { c.BannerAdLoadFailedEvent(kNoConnectionCode, kNoConnection); });
        }
    });
}

void LocalAdNetwork::DisplayBanner() {
    // A call before the load has finished is not remembered; the caller has to display again once
    // the loaded event arrives.
    if (!bannerLoaded || banner || world == nullptr) return;
    HouseBanner* strip = HouseBanner::Show(*world);
    banner = strip;
    const services::ImpressionData impression = HouseImpression(HouseAdFormat::Banner, settings);
    Post([impression](Controller& c) { c.ImpressionDataReadyEvent(impression); });
    strip->onTap = [this] {
        Post([](Controller& c) { c.BannerAdClickedEvent(); });
        engine::UrlOpener* opener = world->services().urlOpener;
        // The click is reported whatever happens here, but the two events below follow only if the
        // page opened. The order of the tests means OpenURL is called only with an address and an
        // opener.
        if (settings.storeUrl.empty() || opener == nullptr || !opener->OpenURL(settings.storeUrl)) {
            engine::Log::Warning("ads: the banner's page could not be opened");
            return;
        }
        Post([](Controller& c) {
            c.BannerAdScreenPresentedEvent();
            c.BannerAdLeftApplicationEvent();
        });
    };
}

void LocalAdNetwork::HideBanner() {
    // The component sits on the canvas root, so this takes the whole strip with it. Clearing the
    // handle lets DisplayBanner build a new one.
    if (banner && world != nullptr) world->Destroy(&banner->gameObject());
    banner = nullptr;
}

}  // namespace platform
