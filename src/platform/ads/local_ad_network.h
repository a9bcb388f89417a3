#pragma once
// The window's ad-mediation network: our own house ads, served on this
// machine. A load answers after a short delay: ready while the device reports
// a network connection, failed with a code and a description otherwise.
// Interstitials and rewarded videos show as full-screen overlays drawn by the
// game (HouseAdOverlay), the banner as a strip at the bottom (HouseBanner);
// each showing yields impression data. Events reach the advert controller
// between frames, on the main thread.
//
// Faults a real network has and this one guards against: one reward per
// watched video however often the overlay reports, and no overlay left behind
// (a show while one is up fails instead).

#include <string_view>

#include "engine/handle.h"
#include "platform/ads/ad_event_queue.h"
#include "platform/ads/house_ad_overlay.h"
#include "platform/ads/house_ads.h"
#include "platform/ads/house_banner.h"
#include "services/ad_mediation.h"

namespace engine {
class Network;
class UrlOpener;
class World;
}  // namespace engine

namespace platform {

class LocalAdNetwork final : public services::AdMediation {
public:
    explicit LocalAdNetwork(HouseAdSettings settings) : settings(std::move(settings)) {}

    // Where the ads draw and the loads count their time. The world must not
    // outlive this network... nor this network the world's use of it: the
    // world is destroyed first.
    void Attach(engine::World& world);

    void Initialize(std::string_view sdkKey, services::AdMediationEvents& controller) override;
    void StopEvents(const services::AdMediationEvents& controller) override {
        events.Forget(controller);
    }
    bool IsInterstitialReady() const override;
    void LoadInterstitial() override;
    void ShowInterstitial() override;
    bool IsRewardedVideoAvailable() const override;
    void ShowRewardedVideo() override;
    void LoadBanner() override;
    bool IsBannerLoaded() const override { return bannerLoaded; }
    void DisplayBanner() override;
    void HideBanner() override;
    void SetPaused(bool) override {}

    // Hands queued events to the advert controller (once a frame).
    void Deliver() { events.Deliver(); }

    // What is on screen, for tests and the state of a run.
    HouseAdOverlay* overlay() const { return showing.Get(); }
    bool bannerShown() const { return static_cast<bool>(banner); }

private:
    bool Reachable() const;
    void After(float seconds, std::function<void()> fn);
    void Post(AdEventQueue::Event event);
    void LoadRewarded();
    void Open(HouseAdFormat format);

    HouseAdSettings settings;
    engine::World* world = nullptr;
    AdEventQueue events;
    bool initialised = false;
    bool interstitialLoading = false;
    bool interstitialReady = false;
    bool rewardedLoading = false;
    bool rewardedReady = false;
    bool bannerLoading = false;
    bool bannerLoaded = false;
    engine::Handle<HouseAdOverlay> showing;
    engine::Handle<HouseBanner> banner;
};

}  // namespace platform
