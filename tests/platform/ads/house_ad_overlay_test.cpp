// The window's house ads end to end: the local network behind the real advert
// controller, the overlay drawn offscreen as the window draws it, and taps
// through the pointer as a player makes them.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/frame_clock.h"
#include "engine/log.h"
#include "engine/preference_store.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_rect.h"
#include "engine/world.h"
#include "platform/ads/local_ad_network.h"
#include "platform/ads/local_app_open_service.h"
#include "platform/sdl/headless_frame.h"
#include "platform/sdl/sdl_runtime.h"
#include "services/admob_inittilizer.h"
#include "services/app_lovin_initializer.h"
#include "services/dont_destroy_services.h"
#include "services/log_event_manager.h"
#include "services/wait_for_inters.h"
#include "support/class_wide_state.h"

namespace platform {
namespace {

// Taps and sampled pixels below use these coordinates: (270, 900) is centred across and low on the
// screen, and (10, 1070) lies 10 pixels from the left and bottom edges.
constexpr engine::ScreenSize kScreen{540, 1080};

class HouseAdTest : public ::testing::Test {
protected:
    void SetUp() override {
        test_support::ResetServices();
        world = std::make_unique<engine::World>();
        world->SetScreenSize(kScreen);
        network = std::make_unique<LocalAdNetwork>(HouseAdSettings{});
        network->Attach(*world);
        engine::GameObject* object = world->CreateObject("Services");
        world->DontDestroyOnLoad(object);  // as the game's services object survives scenes
        object->AddComponent<services::LogEventManager>();
        ads = object->AddComponent<services::AppLovinInitializer>();
        ads->prefs = &prefs;
        ads->mediation = network.get();
        ads->rewardGrants[2] = [this](int) { ++hintsGranted; };
        object->AddComponent<services::WaitForInters>();
    }
    void TearDown() override {
        world.reset();  // before the network its overlays report to
        test_support::ResetServices();
    }
    void RunSeconds(double seconds) {
        const auto frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) world->Tick(clock.NextDeltaMicros());
    }
    // Runs until the network can show a video (it loads after its delay).
    void UntilVideoReady() {
        for (int i = 0; i < 600 && !network->IsRewardedVideoAvailable(); ++i) RunSeconds(1.0 / 60);
        ASSERT_TRUE(network->IsRewardedVideoAvailable());
    }
    bool TapClose() {
        const bool tapped = engine::TapControl(*world, HouseAdOverlay::kCloseName);
        RunSeconds(2.0 / 60);
        return tapped;
    }

    // Members are destroyed in reverse order, so network would go before world if TearDown did not
    // reset world by hand.
    std::unique_ptr<engine::World> world;
    std::unique_ptr<LocalAdNetwork> network;
    engine::MemoryPreferenceStore prefs;
    engine::FixedStepClock clock{60};
    services::AppLovinInitializer* ads = nullptr;
    int hintsGranted = 0;
};

TEST_F(HouseAdTest, ARewardedVideoClosedAtFourSecondsGrantsNothingAndAtFiveGrantsOnce) {
    RunSeconds(0.1);
    UntilVideoReady();

    ads->ShowRewarded(2, 0);
    RunSeconds(4.0);
    ASSERT_NE(network->overlay(), nullptr);
    EXPECT_TRUE(TapClose()) << "a video may be closed early";
    EXPECT_EQ(network->overlay(), nullptr) << "no overlay left on screen";
    EXPECT_EQ(hintsGranted, 0) << "closed before its five seconds: no reward";
    // This tap lands where the overlay was; had a part of it stayed behind, the tap would be
    // consumed.
    engine::Tap(*world, {270.0f, 900.0f});
    RunSeconds(1.0 / 60);
    EXPECT_FALSE(world->input().pointerDownConsumed()) << "taps reach the game again";

    UntilVideoReady();
    ads->ShowRewarded(2, 0);
    // Two frames past the five seconds, so the check does not hang on the exact frame at which the
    // countdown ends.
    RunSeconds(5.0 + 2.0 / 60);
    EXPECT_EQ(hintsGranted, 1) << "granted when the five seconds have run";
    EXPECT_TRUE(TapClose());
    // Longer than the two seconds after which isRewardShowing clears, and time enough for a second
    // grant to show up.
    RunSeconds(3.0);
    EXPECT_EQ(hintsGranted, 1) << "granted once, not again on closing";
    EXPECT_FALSE(ads->isRewardShowing) << "cleared two seconds after the close";
}

TEST_F(HouseAdTest, TheOverlayIsDrawnOverTheGameAndSwallowsTaps) {
    RunSeconds(0.1);
    UntilVideoReady();
    ads->ShowRewarded(2, 0);
    RunSeconds(1.0);

    SdlRuntime sdl(0);
    ASSERT_TRUE(sdl.ok());
    HeadlessFrame frame(std::filesystem::path(PLUMORA_ASSET_DIR) / "art");
    ASSERT_TRUE(frame.Render(*world));
    const OffscreenTarget* target = frame.target();
    ASSERT_NE(target, nullptr);
    // The yellow "Ad" label near the top-left corner, the dark frame under it.
    const std::uint32_t label = target->PixelAt(40, 35);
    // The pixel is packed as red, green and blue from the top byte down. A yellow such as
    // 0xFFC020FF passes: red 0xFF, green 0xC0, blue 0x20.
    EXPECT_GT((label >> 24) & 0xFF, 0xD0u);
    EXPECT_GT((label >> 16) & 0xFF, 0xA0u);
    EXPECT_LT((label >> 8) & 0xFF, 0x80u);
    const std::uint32_t frameEdge = target->PixelAt(10, 1070);
    EXPECT_LT((frameEdge >> 24) & 0xFF, 0x30u);

    // After one second a video already shows its close button, unlike an interstitial, so the
    // overlay could be closed here and the next tap has to miss on purpose.
    const engine::ControlInfo close = engine::FindControl(*world, HouseAdOverlay::kCloseName);
    ASSERT_TRUE(close.shown);
    engine::Tap(*world, {270.0f, 900.0f});
    RunSeconds(1.0 / 60);
    EXPECT_TRUE(world->input().pointerDownConsumed()) << "the board below never hears it";
    RunSeconds(1.0 / 60);
    EXPECT_NE(network->overlay(), nullptr) << "a tap elsewhere does not close it";
}

// Two birds fly across above the branch; the third sits on it, its feet on
// the branch's perch line within its length, and stays there, whole.
TEST_F(HouseAdTest, TheFlockFliesOverTheBranchAndOneBirdSitsOnIt) {
    HouseAdOverlay::Show(*world, HouseAdFormat::Interstitial, HouseAdSettings{});
    std::vector<engine::UIRect*> rects;
    world->FindObjectsOfType(rects);
    const engine::UIRect* branch = nullptr;
    std::vector<const engine::UIRect*> birds;
    for (const engine::UIRect* r : rects) {
        if (r->gameObject().name() == "branch") branch = r;
        if (r->gameObject().name() == "bird") birds.push_back(r);
    }
    ASSERT_NE(branch, nullptr);
    ASSERT_EQ(birds.size(), 3u);
    const engine::PixelRect along = branch->ScreenRect();
    // y down: the perch line lies 0.446 of the picture's height over its bottom.
    const float perchLine = along.y + along.height * (1.0f - 0.446f);
    for (int frame = 0; frame < 8 * 60; frame += 20) {
        RunSeconds(20.0 / 60);
        int sitting = 0;
        for (const engine::UIRect* bird : birds) {
            const engine::Vector2 feet = bird->ScreenRect().center();
            const bool onBranch = std::abs(feet.y - perchLine) < 2.0f && feet.x > along.x &&
                                  feet.x < along.x + along.width;
            if (onBranch) {
                ++sitting;
                continue;
            }
            // A flier's lowest feathers (its tail, a few pixels under its
            // feet at this size) stay over the top of the branch's picture.
            EXPECT_LT(feet.y + 12.0f, along.y) << "a bird flies through the branch";
        }
        EXPECT_EQ(sitting, 1) << "at " << frame / 60.0 << " s";
    }
}

TEST_F(HouseAdTest, AnInterstitialCanBeClosedOnlyAfterThreeSeconds) {
    RunSeconds(1.5);  // initialised, then the first interstitial loaded at start-up
    ASSERT_TRUE(network->IsInterstitialReady());
    ads->ShowInterstitial();
    RunSeconds(2.9);
    EXPECT_FALSE(engine::FindControl(*world, HouseAdOverlay::kCloseName).shown);
    // The button is still hidden, so Close is called directly. About 2.93 seconds have run by the
    // check, and the overlay itself has to refuse.
    network->overlay()->Close();
    RunSeconds(2.0 / 60);
    EXPECT_NE(network->overlay(), nullptr) << "not closable yet";
    // This brings the total to about 3.13 seconds, just past the limit.
    RunSeconds(0.2);
    EXPECT_TRUE(TapClose());
    EXPECT_EQ(network->overlay(), nullptr);
    EXPECT_FALSE(ads->isIntersShowing);
    RunSeconds(1.0);
    EXPECT_TRUE(network->IsInterstitialReady()) << "the next one loads after a close";
}

TEST_F(HouseAdTest, AVideoOnScreenOutlivesASceneChangeAndStillRewardsOnce) {
    world->scenes().RegisterScene("Other", [](engine::World&) {});
    RunSeconds(0.1);
    UntilVideoReady();
    ads->ShowRewarded(2, 0);
    RunSeconds(1.0);
    world->scenes().LoadScene("Other");
    // 1.0 + 4.5 makes 5.5 seconds: the reward below shows that the countdown went on across the
    // scene change and did not start again.
    RunSeconds(4.5);
    ASSERT_NE(network->overlay(), nullptr) << "the ad stays over the new scene";
    EXPECT_EQ(hintsGranted, 1);
    RunSeconds(10.0);
    EXPECT_EQ(hintsGranted, 1) << "one reward event per video, however long it stays up";
    EXPECT_TRUE(TapClose());
    EXPECT_EQ(network->overlay(), nullptr);
}

TEST_F(HouseAdTest, WithoutANetworkConnectionLoadsFailWithACode) {
    engine::FixedNetwork offline;
    offline.value = engine::NetworkReachability::NotReachable;
    engine::Network* before = world->services().network;
    // offline is a local, while the world lives until TearDown, so the earlier network has to be
    // put back before the test ends.
    world->services().network = &offline;
    RunSeconds(1.5);
    EXPECT_FALSE(network->IsInterstitialReady());
    EXPECT_FALSE(network->IsRewardedVideoAvailable());
    // A lower bound, because the number of retries that fit into 1.5 seconds depends on the load
    // and retry delays.
    EXPECT_GE(ads->retryAttempt, 1);
    ads->ShowRewarded(2, 0);
    EXPECT_EQ(network->overlay(), nullptr);
    world->services().network = before;
}

class CountingAppOpenEvents final : public services::AppOpenEvents {
public:
    void HandleAdDidDismissFullScreenContent() override { ++dismissed; }
    void HandleAdFailedToPresentFullScreenContent(const std::string&) override { ++failed; }
    void HandleAdDidPresentFullScreenContent() override { ++presented; }
    void HandleAdDidRecordImpression() override {}
    void HandlePaidEvent(const services::AdValue& value) override {
        paidMicros += value.valueMicros;
    }
    int dismissed = 0, failed = 0, presented = 0;
    std::int64_t paidMicros = 0;
};

TEST_F(HouseAdTest, TheAppOpenServiceLoadsShowsAClosableOverlayAndReportsItsEvents) {
    LocalAppOpenService appOpen(HouseAdSettings{});
    appOpen.Attach(*world);
    CountingAppOpenEvents events;
    appOpen.SetEvents(&events);
    appOpen.Show();  // nothing loaded yet
    RunSeconds(2.0 / 60);
    EXPECT_EQ(events.failed, 1);

    // The starting text differs from what the callback stores, so a callback that never ran fails
    // the check below.
    std::string loadError = "unanswered";
    appOpen.Load("unit", [&](const std::string& error) { loadError = error; });
    RunSeconds(0.6);
    ASSERT_EQ(loadError, "");
    appOpen.Show();
    RunSeconds(2.0 / 60);
    ASSERT_NE(appOpen.overlay(), nullptr);
    EXPECT_EQ(events.presented, 1);
    // 1500 micro-units are 0.0015 of the currency unit.
    EXPECT_EQ(events.paidMicros, 1500) << "the house revenue in micro-units";
    // About 2.03 seconds since Show, and 3.13 after the next run: the close button has to appear
    // between the two.
    RunSeconds(2.0);
    EXPECT_FALSE(engine::FindControl(*world, HouseAdOverlay::kCloseName).shown);
    RunSeconds(1.1);
    EXPECT_TRUE(TapClose());
    EXPECT_EQ(appOpen.overlay(), nullptr);
    EXPECT_EQ(events.dismissed, 1);
    // events is declared after appOpen and so is destroyed first; detaching it leaves appOpen no
    // pointer to a dead object.
    appOpen.SetEvents(nullptr);
}

class LoadLines final : public engine::LogSink {
public:
    void Write(engine::LogLevel, std::string_view message) override {
        if (message.find("app-open: loading") != std::string_view::npos)
            lines.emplace_back(message);
    }
    std::vector<std::string> lines;
};

// Every scene builds the game's services again; the copy destroys itself at
// once and must leave the live app-open controller hearing the ad it shows.
TEST_F(HouseAdTest, AnAppOpenAdClosedAfterASceneBroughtACopyIsDismissedAndAnotherLoaded) {
    LoadLines log;
    const engine::ScopedLogSink logScope(log);
    LocalAppOpenService appOpen(HouseAdSettings{});
    appOpen.Attach(*world);
    const auto build = [this, &appOpen] {
        engine::BuildScope scope(*world);
        engine::GameObject* object = world->CreateObject("AppOpen");
        object->AddComponent<services::DontDestroyServices>();
        auto* admob = object->AddComponent<services::AdmobInittilizer>();
        admob->applovin = ads;
        admob->service = &appOpen;
        return admob;
    };
    services::AdmobInittilizer* live = build();
    ads->admob = live;
    RunSeconds(0.7);
    ASSERT_TRUE(live->IsOnresumeAvailable());
    ads->ShowAdIfReady();
    RunSeconds(2.0 / 60);
    ASSERT_NE(appOpen.overlay(), nullptr);
    build();  // the next scene's copy
    RunSeconds(3.1);
    EXPECT_TRUE(TapClose());
    EXPECT_FALSE(ads->isOpenAdsShowing) << "the dismissal reached the live controller";
    RunSeconds(0.6);
    EXPECT_TRUE(live->IsOnresumeAvailable()) << "which loaded the next ad";
    world.reset();  // its controller lets go of the service before the service goes
    // No unit was set (AOAId empty): the log says so rather than naming a blank.
    ASSERT_EQ(log.lines.size(), 2u);
    for (const std::string& line : log.lines) {
        EXPECT_EQ(line, "app-open: loading a house ad (no ad unit set)");
    }
}

}  // namespace
}  // namespace platform
