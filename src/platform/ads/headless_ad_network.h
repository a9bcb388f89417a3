#pragma once
// The ad services of a headless run: each has an ad to give while the
// script's fill flag for its format is on, puts a full-screen ad "on screen"
// when the game shows one, and ends it the way the script says (watched to
// the end, closed early, or failed). Events reach the game between frames,
// as a real service's arrive on the main thread; delivery and the impression
// data are those of the window's local services beside it.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/ad_event_queue.h"
#include "platform/ads/ad_fill.h"
#include "platform/ads/house_ads.h"
#include "services/ad_mediation.h"
#include "services/app_open_service.h"

namespace platform {

enum class FullScreenAd { Interstitial, Rewarded, AppOpen };

class HeadlessAppOpenService;

class HeadlessAdNetwork final : public services::AdMediation {
public:
    explicit HeadlessAdNetwork(const AdFill& fill) : fill(fill) {}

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
    bool IsBannerLoaded() const override { return fill.Has(HouseAdFormat::Banner); }
    void DisplayBanner() override;
    void HideBanner() override { bannerShown = false; }
    void SetPaused(bool) override {}

    // The app-open service shares the screen: one full-screen ad at a time.
    void SetAppOpen(HeadlessAppOpenService* service) { appOpen = service; }

    // The script's verdict on the full-screen ad showing; false when none is.
    bool Watch();
    bool Close();
    bool Fail();

    // Hands the queued events to the game (after each frame).
    void Deliver();

    std::optional<FullScreenAd> showing() const;
    bool banner() const { return bannerShown; }
    const std::string& sdkKey() const { return initializedWith; }

private:
    const AdFill& fill;
    AdEventQueue events;
    HouseAdSettings house;
    HeadlessAppOpenService* appOpen = nullptr;
    std::optional<FullScreenAd> showing_;
    bool bannerShown = false;
    std::string initializedWith;
};

class HeadlessAppOpenService final : public services::AppOpenAdService {
public:
    explicit HeadlessAppOpenService(const AdFill& fill) : fill(fill) {}

    void Initialize(std::function<void(const std::vector<services::AdapterStatus>&)> done) override;
    void Load(std::string_view adUnit, LoadDone done) override;
    void Show() override;
    void SetEvents(services::AppOpenEvents* handlers) override { events = handlers; }
    std::string TestUnit() const override { return "headless_appopen_test"; }

    bool showing() const { return showing_; }
    bool loaded() const { return loaded_; }
    // The ad on screen ends: dismissed (watched or closed) or failed to present.
    bool End(bool failed);
    void Deliver();

private:
    void Post(std::function<void()> event) { queued.push_back(std::move(event)); }

    const AdFill& fill;
    HouseAdSettings house;
    services::AppOpenEvents* events = nullptr;
    bool loaded_ = false;
    bool showing_ = false;
    std::vector<std::function<void()>> queued;
};

}  // namespace platform
