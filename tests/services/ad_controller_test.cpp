// The advert controller with the machine's no-ad network never reports an ad it
// does not have; with a network that has ads, it shows them under the pacing.

#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/system_services.h"
#include "services/ad_mediation.h"
#include "services_fixture.h"
#include "state/preferences.h"

namespace services::testing {
namespace {

// A network whose ads are ready when the test says so; it records what it was asked.
class ReadyNetwork final : public AdMediation {
public:
    void Initialize(std::string_view, AdMediationEvents&) override {}
    void StopEvents(const AdMediationEvents&) override {}
    bool IsInterstitialReady() const override { return interstitial; }
    void LoadInterstitial() override { ++loads; }
    void ShowInterstitial() override { ++interstitialsShown; }
    bool IsRewardedVideoAvailable() const override { return rewarded; }
    void ShowRewardedVideo() override { ++videosShown; }
    void LoadBanner() override { ++bannerLoads; }
    bool IsBannerLoaded() const override { return banner; }
    void DisplayBanner() override { ++bannersShown; }
    void HideBanner() override { ++bannersHidden; }
    void SetPaused(bool) override {}

    // The three flags are the answers the controller gets when it asks for an ad, and the counters
    // below record its requests. Showing an ad doesn't clear its flag, so the same ad can be shown
    // again until a test changes the flag.
    bool interstitial = false, rewarded = false, banner = false;
    int loads = 0, interstitialsShown = 0, videosShown = 0, bannersShown = 0, bannersHidden = 0;
    int bannerLoads = 0;
};

class AdControllerTest : public ServicesTest {
protected:
    // The build scope stays open until Build returns, so the components are added and the
    // controller's fields set within it. Without an argument the controller has a null mediation,
    // which is how the tests without ads run.
    void Build(AdMediation* network = nullptr) {
        engine::BuildScope scope(*world);
        engine::GameObject* object = world->CreateObject("Services");
        object->AddComponent<LogEventManager>();
        ads = object->AddComponent<AppLovinInitializer>();
        ads->prefs = &prefs;
        // Here "network" is the parameter, the ad network; it hides the fixture member of the same
        // name, which SetReachable uses for the connection state.
        ads->mediation = network;
        timer = object->AddComponent<WaitForInters>();
    }
    void SetReachable(bool reachable) {
        network.value = reachable ? engine::NetworkReachability::ReachableViaLocalArea
                                  : engine::NetworkReachability::NotReachable;
        world->services().network = &network;
    }

    AppLovinInitializer* ads = nullptr;
    WaitForInters* timer = nullptr;
    engine::FixedNetwork network;
    ReadyNetwork ready;  // outlives the world, as a network outlives its controller
};

TEST_F(AdControllerTest, WithoutAnAdNothingIsShownAndTheMissReportedByReachability) {
    struct Case {
        bool reachable;
        const char* interstitialEvent;
        const char* videoEvent;
    };
    for (const Case c :
         {Case{true, "INTERSTITIAL_ADS_ERROR", "VIDEO_REWARD_ERROR"},
          Case{false, "INTERSTITIAL_ADS_ERROR_NO_INTERNET", "VIDEO_REWARD_ERROR_NO_INTERNET"}}) {
        // Each case gets a new world and controller. The event list is compared as a whole below,
        // so events left over from the first case would fail the second.
        TearDown();
        world = std::make_unique<engine::World>();
        Build();
        SetReachable(c.reachable);
        ads->ShowInterstitial();
        ads->ShowRewarded(3, 0);
        ads->ShowBanner(true);
        EXPECT_FALSE(ads->isIntersShowing);
        EXPECT_FALSE(ads->isRewardShowing);
        EXPECT_FALSE(ads->isBannerShowing);
        // Exactly two events are expected from three requests: the missing banner is not reported.
        EXPECT_EQ(Events(), (std::vector<std::string>{c.interstitialEvent, c.videoEvent}));
        EXPECT_EQ(ads->rewardOption, 3) << "the request is remembered even without a video";
    }
}

TEST_F(AdControllerTest, NoRewardIsGrantedWithoutTheNetworksRewardEvent) {
    Build();
    int granted = 0;
    ads->rewardGrants[3] = [&granted](int) { ++granted; };
    ads->ShowRewarded(3, 0);
    // The handler is called directly, with no reward event before it, so it must find nothing to
    // pay even though code 3 was requested and has a grant.
    ads->HandleRewardEarned();
    RunFrames(3);
    EXPECT_EQ(granted, 0);
}

TEST_F(AdControllerTest, EachRewardEventGrantsOnceWithTheRequestedQuantity) {
    ready.rewarded = true;
    Build(&ready);
    std::vector<int> paid;
    ads->rewardGrants[4] = [&paid](int quantity) { paid.push_back(quantity); };
    ads->ShowRewarded(4, 90);
    EXPECT_TRUE(ads->isRewardShowing);
    EXPECT_EQ(ready.videosShown, 1);
    ads->RewardedVideoAdRewardedEvent();
    ads->HandleRewardEarned();  // a second call without a second event pays nothing
    ads->RewardedVideoAdRewardedEvent();
    EXPECT_EQ(paid, (std::vector<int>{90, 90}));
    EXPECT_EQ(Events(), std::vector<std::string>{"VIDEO_REWARD"});
}

TEST_F(AdControllerTest, ARewardWithNoOperationToGrantItIsLoggedNotPaid) {
    ready.rewarded = true;
    Build(&ready);
    ads->ShowRewarded(6, 2);
    ads->RewardedVideoAdRewardedEvent();
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "reward code 6"));
}

TEST_F(AdControllerTest, AReadyInterstitialShowsOnlyWhileThePacingTimerAllows) {
    ready.interstitial = true;
    Build(&ready);
    RunFrames(1);
    timer->restart();
    ads->ShowInterstitial();
    EXPECT_EQ(ready.interstitialsShown, 0);
    EXPECT_FALSE(ads->InterstitialReady());
    timer->desTime = 0.5f;
    RunFrames(31);
    ASSERT_TRUE(ads->InterstitialReady());
    ads->ShowInterstitial();
    EXPECT_EQ(ready.interstitialsShown, 1);
    EXPECT_TRUE(ads->isIntersShowing);
    EXPECT_EQ(Events(), std::vector<std::string>{"INTERSTITIAL_ADS"});
}

TEST_F(AdControllerTest, TheAdFreeBuildLoadsNoBannerOrInterstitialButVideosStillPlay) {
    ready.rewarded = true;
    Build(&ready);
    ads->SetNoAds(true);
    RunFrames(1);
    ads->SdkInitializationCompletedEvent();
    ads->ShowBanner(true);
    ads->ShowInterstitial();
    EXPECT_EQ(ready.bannerLoads, 0);
    EXPECT_EQ(ready.loads, 0) << "no interstitial is loaded";
    EXPECT_EQ(ready.bannersShown + ready.interstitialsShown, 0);
    ads->ShowRewarded(4, 60);
    EXPECT_EQ(ready.videosShown, 1) << "the bonus and shop videos stay";

    TearDown();
    world = std::make_unique<engine::World>();
    ready = ReadyNetwork{};  // the build with ads, on a network of its own
    Build(&ready);
    RunFrames(1);
    ads->SdkInitializationCompletedEvent();
    EXPECT_EQ(ready.bannerLoads, 1);
    EXPECT_EQ(ready.loads, 1);
}

TEST_F(AdControllerTest, TheStartUpLinesClaimNoConsentOrPrivacySetting) {
    Build();
    RunFrames(1);
    ASSERT_TRUE(log.Has(engine::LogLevel::Info, "ads: "));
    for (const auto& [level, line] : log.lines) {
        EXPECT_EQ(line.find("consent"), std::string::npos) << line;
        EXPECT_EQ(line.find("do_not_sell"), std::string::npos) << line;
    }
}

TEST_F(AdControllerTest, TheSavedAdFreeSwitchStopsInterstitialsAndHidesTheBanner) {
    ready.interstitial = ready.banner = true;
    Build(&ready);
    ads->ShowBanner(true);
    ASSERT_TRUE(ads->isBannerShowing);
    state::Write(prefs, state::Keys::noAds, true);
    ads->ShowBanner(true);
    ads->ShowInterstitial();
    EXPECT_FALSE(ads->isBannerShowing);
    EXPECT_EQ(ready.bannersHidden, 1);
    EXPECT_EQ(ready.interstitialsShown, 0);
    ready.banner = true;
    ads->BannerAdLoadedEvent();
    EXPECT_FALSE(ads->isBannerShowing) << "a banner loading meanwhile stays hidden";
    ready.rewarded = true;
    ads->ShowRewarded(2, 0);
    EXPECT_EQ(ready.videosShown, 1) << "rewarded videos still play";
}

TEST_F(AdControllerTest, EveryRewardCodeGrantsItsOperationOnceWithTheStoredQuantity) {
    ready.rewarded = true;
    Build(&ready);
    std::vector<std::pair<int, int>> granted;  // code, quantity
    for (int code = 1; code <= AppLovinInitializer::kRewardCodes; ++code)
        ads->rewardGrants[static_cast<std::size_t>(code)] = [&granted, code](int q) {
            granted.push_back({code, q});
        };
    const struct {
        int code, quantity;
        bool grants;
    } cases[] = {{1, 0, true}, {2, 0, true}, {3, 0, true},  {4, 90, true}, {5, 150, true},
                 {6, 3, true}, {7, 2, true}, {0, 5, false}, {8, 5, false}, {-1, 1, false}};
    for (const auto& c : cases) {
        granted.clear();
        ads->ShowRewarded(c.code, c.quantity);
        ads->RewardedVideoAdRewardedEvent();
        if (c.grants) {
            EXPECT_EQ(granted, (std::vector<std::pair<int, int>>{{c.code, c.quantity}}))
                << "code " << c.code;
        } else {
            EXPECT_TRUE(granted.empty()) << "code " << c.code;
        }
        ads->RewardedVideoAdClosedEvent();
    }
}

TEST_F(AdControllerTest, ReadyNetworkSetsTheFormatsUpAndTheBannerShowsWhenItLoads) {
    Build(&ready);
    RunFrames(1);
    ads->ShowBanner(true);  // the scene starts before the banner has loaded
    EXPECT_FALSE(ads->isBannerShowing);
    ads->SdkInitializationCompletedEvent();
    EXPECT_EQ(ready.loads, 1) << "the first interstitial is loaded at initialisation";
    EXPECT_GE(ready.bannerLoads, 2);
    ready.banner = true;
    ads->BannerAdLoadedEvent();
    EXPECT_TRUE(ads->isBannerShowing);
    EXPECT_EQ(ready.bannersShown, 1);
    ads->BannerAdLoadedEvent();
    ads->ShowBanner(true);
    EXPECT_EQ(ready.bannersShown, 1) << "displayed once";
    EXPECT_EQ(Events(), std::vector<std::string>{"BANNER_ADS"});
    ads->BannerAdLeftApplicationEvent();
    EXPECT_TRUE(ads->showingRate);
    world->SetPaused(true);
    world->SetPaused(false);
    EXPECT_FALSE(ads->showingRate);

    ads->isIntersShowing = true;
    ads->DelayInters();
    RunFrames(119);
    EXPECT_TRUE(ads->isIntersShowing);
    RunFrames(2);
    EXPECT_FALSE(ads->isIntersShowing) << "cleared 2 s later";
}

TEST_F(AdControllerTest, InterstitialLoadRetriesBackOffToSixtyFourSeconds) {
    const std::vector<float> expected{2, 4, 8, 16, 32, 64, 64, 64};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_FLOAT_EQ(AppLovinInitializer::RetryDelay(static_cast<int>(i) + 1), expected[i]);
    }
    Build(&ready);
    RunFrames(1);
    ads->InterstitialAdLoadFailedEvent(1, "no fill");
    RunFrames(static_cast<int>(1.9 * 60));
    EXPECT_EQ(ready.loads, 0);
    RunFrames(12);
    EXPECT_EQ(ready.loads, 1) << "retried after 2 s";
    ads->InterstitialAdReadyEvent();
    EXPECT_EQ(ads->retryAttempt, 0);
    // A rewarded failure between two interstitial ones lengthens the next
    // retry; a ready video brings it back to 2 s.
    ads->InterstitialAdLoadFailedEvent(1, "no fill");
    ads->RewardedVideoAdLoadFailedEvent();
    EXPECT_EQ(ads->retryAttempt, 2);
    ads->RewardedVideoAdReadyEvent();
    EXPECT_EQ(ads->retryAttempt, 0);
}

// One of the four happens per return, in this order of precedence.
TEST_F(AdControllerTest, AReturnClearsTheFlagThatExplainsTheAbsence) {
    Build();
    RunFrames(1);
    // Two flags are set and firstOpen is still true, so three returns are needed: the first clears
    // showingRate, the second isRewardShowing, the third firstOpen. A return that cleared more
    // than one would fail the checks in between.
    ads->showingRate = true;
    ads->isRewardShowing = true;
    world->SetPaused(true);
    EXPECT_TRUE(world->audio().paused());
    world->SetPaused(false);
    EXPECT_FALSE(world->audio().paused()) << "sound comes back with the game";
    EXPECT_FALSE(ads->showingRate);
    EXPECT_TRUE(ads->isRewardShowing);
    EXPECT_TRUE(ads->firstOpen);
    world->SetPaused(true);
    world->SetPaused(false);
    EXPECT_FALSE(ads->isRewardShowing);
    EXPECT_TRUE(ads->firstOpen);
    world->SetPaused(true);
    world->SetPaused(false);
    EXPECT_FALSE(ads->firstOpen);
}

TEST_F(AdControllerTest, ASecondControllerRemovesItsOwnObject) {
    Build();
    AppLovinInitializer* first = ads;
    // The second Build overwrites the fixture's pointer, so the first controller is kept aside to
    // compare with. The frame that follows lets the newcomer find the existing instance and go.
    Build();
    RunFrames(1);
    EXPECT_EQ(AppLovinInitializer::instance, first);
    EXPECT_EQ(world->FindObjectOfType<AppLovinInitializer>(), first);
}

}  // namespace
}  // namespace services::testing
