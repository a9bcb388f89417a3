// App-open ads (the daily cap, the checks and their flags) and the revenue
// reports (the attribution record, the held-back "ad_impression", the app-open
// revenue figure), against small in-test services that record what they get.

#include <optional>

#include "services/admob_inittilizer.h"
#include "services/analytics_service.h"
#include "services/crashlytics_init.h"
#include "services/token_check.h"
#include "services_fixture.h"
#include "state/preference_keys.h"
#include "state/preferences.h"

namespace services::testing {
namespace {

// Stands in for the app-open service with the timing in the test's hands: initialisation is
// answered at once, while a load stays open until AnswerLoad. That lets a test act in the gap
// between asking for an ad and having one.
class RecordingAppOpen final : public AppOpenAdService {
public:
    void Initialize(std::function<void(const std::vector<AdapterStatus>&)> done) override {
        done({{"test", true}});
    }
    void Load(std::string_view, LoadDone done) override {
        ++loads;
        // Only the latest callback is kept; a second load before an answer replaces the first.
        pending = std::move(done);
    }
    void Show() override { ++shown; }
    void SetEvents(AppOpenEvents* e) override { events = e; }
    std::string TestUnit() const override { return "test-unit"; }
    void AnswerLoad(const std::string& error = "") {
        // The callback is moved out before it runs, so if it asks for another load, that one can
        // be stored in pending without overwriting the function being executed.
        if (auto done = std::move(pending)) done(error);
    }
    int loads = 0, shown = 0;
    LoadDone pending;
    AppOpenEvents* events = nullptr;
};

// The two source names differ so that a record shows which path produced it, the mediation report
// or the app-open one.
class RecordingAttribution final : public AttributionService {
public:
    void TrackAdRevenue(const AdRevenueRecord& r) override { records.push_back(r); }
    std::string MediationSource() const override { return "mediation"; }
    std::string AppOpenSource() const override { return "app_open"; }
    std::vector<AdRevenueRecord> records;
};

// Events are recorded as they arrive, but the dependency check is only stored. The test calls
// answer later, with the outcome it wants, to see what was held back until then.
class RecordingAnalytics final : public AnalyticsService {
public:
    void LogEvent(const std::string& name, const EventParameters& p) override {
        sent.push_back({name, p});
    }
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override {
        answer = std::move(done);
    }
    void CreateDefaultApp() override { ++apps; }
    std::vector<TrackedEvent> sent;
    std::function<void(DependencyStatus)> answer;
    int apps = 0;
};

// Wires the controller, the app-open part and the event log to the recording services above, so
// that a test can follow one action through all of them. The services are members of the fixture
// and outlast any single call that uses them.
class AppOpenTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // The outcome of the dependency check is kept in static state, so it is reset on both
        // sides of a test; otherwise one test's completed check would let the next one send events
        // at once.
        CrashlyticsInit::ResetForTests();
        world->services().localClock = &clock24;
    }
    void TearDown() override {
        ServicesTest::TearDown();
        CrashlyticsInit::ResetForTests();
    }
    void Build() {
        engine::GameObject* object = world->CreateObject("Services");
        events = object->AddComponent<LogEventManager>();
        events->analytics = &analytics;
        object->AddComponent<CrashlyticsInit>()->analytics = &analytics;
        ads = object->AddComponent<AppLovinInitializer>();
        ads->prefs = &prefs;
        ads->attribution = &attribution;
        admob = object->AddComponent<AdmobInittilizer>();
        // The two parts point at each other: the controller asks this one for app-open ads, and
        // this one reads the controller's state. Both links are set before the first frame, in
        // which the first load is made.
        admob->applovin = ads;
        admob->service = &appOpen;
        admob->attribution = &attribution;
        ads->admob = admob;
        object->AddComponent<WaitForInters>();
        RunFrames(1);
    }
    // The player leaves and comes back; the check runs 0.5 s later.
    void LeaveAndReturn() {
        world->SetPaused(true);
        world->SetPaused(false);
        // 40 frames are about 0.67 s, enough to include the delayed check.
        RunFrames(40);
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const std::string& e : Events()) n += e == name;
        return n;
    }

    engine::SettableLocalClock clock24;
    RecordingAppOpen appOpen;
    RecordingAttribution attribution;
    RecordingAnalytics analytics;
    LogEventManager* events = nullptr;
    AppLovinInitializer* ads = nullptr;
    AdmobInittilizer* admob = nullptr;
};

TEST_F(AppOpenTest, FiveAdsADayThenNoneUntilTheDateChanges) {
    clock24.Set({2026, 12, 25, 10, 0, 0});
    Build();
    // Cleared by hand because a return with firstOpen still set is used up clearing it, and the
    // first of the six rounds would then show nothing.
    ads->firstOpen = false;
    for (int i = 0; i < 6; ++i) {
        appOpen.AnswerLoad();
        ASSERT_TRUE(admob->IsOnresumeAvailable());
        const int before = appOpen.shown;
        LeaveAndReturn();
        // Dismissal is reported only for an ad that was shown. In the sixth round nothing is
        // shown, so the loaded ad stays in hand for the new day below.
        if (appOpen.shown > before) appOpen.events->HandleAdDidDismissFullScreenContent();
    }
    EXPECT_EQ(appOpen.shown, 5) << "the sixth return shows none";
    // The refused sixth attempt must not raise the counter. The date beside it is stored as day,
    // month and two-digit year.
    EXPECT_EQ(state::Read(prefs, state::Keys::timeShowAoa), 5);
    EXPECT_EQ(state::Read(prefs, state::Keys::lastdayAoa), "25/12/26");
    EXPECT_EQ(Count("OPEN_APP_ADS"), 5);

    // Just 14 hours and one second have passed, so it is the calendar date that lifts the cap, not
    // a full day of waiting. The count starts again at 1 instead of going on to 6.
    clock24.Set({2026, 12, 26, 0, 0, 1});
    ASSERT_TRUE(admob->IsOnresumeAvailable());
    LeaveAndReturn();
    EXPECT_EQ(appOpen.shown, 6) << "a new day shows one again";
    EXPECT_EQ(state::Read(prefs, state::Keys::timeShowAoa), 1);
    EXPECT_EQ(state::Read(prefs, state::Keys::lastdayAoa), "26/12/26");
}

TEST_F(AppOpenTest, FlagsSeenHalfASecondAfterTheReturnDecide) {
    clock24.Set({2026, 12, 25, 10, 0, 0});
    Build();
    ads->firstOpen = false;
    appOpen.AnswerLoad();
    // Still showing an interstitial 0.5 s later: none.
    ads->isIntersShowing = true;
    LeaveAndReturn();
    EXPECT_EQ(appOpen.shown, 0);
    // Closed within the half second: the check sees it closed.
    world->SetPaused(true);
    world->SetPaused(false);
    // The ad closes 10 frames after the return, about 0.17 s, and the check comes at 0.5 s; the 30
    // frames after it bring the total to 40. A check that used the flag's value at the moment of
    // return would show nothing here.
    RunFrames(10);
    ads->InterstitialAdClosedEvent();
    RunFrames(30);
    EXPECT_EQ(appOpen.shown, 1);
    // Back from a rewarded video: the flag is cleared instead of checking.
    appOpen.events->HandleAdDidDismissFullScreenContent();
    appOpen.AnswerLoad();
    ads->isRewardShowing = true;
    LeaveAndReturn();
    EXPECT_EQ(appOpen.shown, 1);
    EXPECT_FALSE(ads->isRewardShowing);
}

TEST_F(AppOpenTest, NoAdLoadedLogsTheFailureAndAsksForAnother) {
    clock24.Set({2026, 12, 25, 10, 0, 0});
    Build();
    ASSERT_EQ(appOpen.loads, 1) << "the first load at start";
    // The load made in the first frame has not been answered, so this check finds no ad: it logs
    // the failure and makes the second load.
    ads->CheckAOAOpen();  // the first launch, before the load answered
    EXPECT_EQ(Count("OPEN_APP_ADS_LOAD_FAIL"), 1);
    EXPECT_EQ(appOpen.loads, 2);
    appOpen.AnswerLoad("no fill");
    EXPECT_FALSE(admob->IsOnresumeAvailable());
    // A failed presentation counts toward the day and loads again.
    appOpen.AnswerLoad();
    // The answered callback is dropped, so the next answer can only reach the load requested on
    // the line below.
    appOpen.pending = nullptr;
    admob->LoadOnResumeAd();
    appOpen.AnswerLoad();
    ads->ShowAdIfReady();
    appOpen.events->HandleAdFailedToPresentFullScreenContent("broken");
    EXPECT_FALSE(admob->IsOnresumeAvailable());
    // The four loads are the one at start, the one after the miss, the direct request above and
    // the one after the failed presentation.
    EXPECT_EQ(appOpen.loads, 4);
}

TEST_F(AppOpenTest, TheAdFreeBuildLoadsAndShowsNone) {
    clock24.Set({2026, 12, 25, 10, 0, 0});
    engine::GameObject* object = world->CreateObject("Services");
    ads = object->AddComponent<AppLovinInitializer>();
    ads->SetNoAds(true);
    admob = object->AddComponent<AdmobInittilizer>();
    admob->applovin = ads;
    // A working service is attached on purpose: with it in place, zero loads and zero shows must
    // come from the ad-free setting and not from having nobody to ask.
    admob->service = &appOpen;
    ads->admob = admob;
    RunFrames(1);
    ads->CheckAOAOpen();
    // Both ways to an app-open ad are tried, the launch check above and a return with firstOpen
    // already cleared.
    ads->firstOpen = false;
    LeaveAndReturn();
    EXPECT_EQ(appOpen.loads, 0);
    EXPECT_EQ(appOpen.shown, 0);
}

TEST_F(AppOpenTest, AppOpenRevenueGoesThroughSinglePrecisionInDollars) {
    // Amounts come in millionths, so 1,250,000 is 1.25. That value is exact in single precision,
    // and naming EUR changes nothing about the number.
    EXPECT_EQ(AdmobInittilizer::RevenueOf({1'250'000, "EUR"}), 1.25);
    // 1,234,567 itself fits a float exactly; the rounding comes from the single-precision
    // division. The check below that the result differs from 1.234567 proves that this amount can
    // tell the two precisions apart.
    const double viaFloat = static_cast<double>(static_cast<float>(1'234'567) / 1000000.0f);
    EXPECT_EQ(AdmobInittilizer::RevenueOf({1'234'567, "USD"}), viaFloat);
    EXPECT_NE(viaFloat, 1.234567) << "single-precision rounding is kept";
    RecordingAttribution sink;
    AdmobInittilizer::sendRevAdjustAmod({1'250'000, "EUR"}, &sink);
    ASSERT_EQ(sink.records.size(), 1u);
    EXPECT_EQ(sink.records[0].source, "app_open");
    EXPECT_EQ(sink.records[0].currency, "USD") << "whatever currency the event names";
    EXPECT_EQ(sink.records[0].revenue, 1.25);
}

TEST_F(AppOpenTest, APaidEventIsLoggedInFullAsInformation) {
    Build();
    admob->HandlePaidEvent({1500, "USD"});
    EXPECT_TRUE(
        log.Has(engine::LogLevel::Info, "Received paid event. (currency: USD, value: 1500)"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "0.001500 USD"));
    for (const auto& [level, line] : log.lines) {
        EXPECT_NE(level, engine::LogLevel::Error) << "revenue is no error: " << line;
    }
    ASSERT_EQ(attribution.records.size(), 1u);
}

TEST_F(AppOpenTest, ACopyOfTheControllerGoingLeavesTheLiveOneHearingItsAd) {
    clock24.Set({2026, 12, 25, 10, 0, 0});
    Build();
    appOpen.AnswerLoad();
    ads->ShowAdIfReady();
    ASSERT_EQ(appOpen.events, admob);
    engine::GameObject* copy = world->CreateObject("Services");
    copy->AddComponent<AdmobInittilizer>()->service = &appOpen;
    world->Destroy(copy);
    RunFrames(1);
    ASSERT_EQ(appOpen.events, admob) << "a controller that never showed an ad takes none back";
    appOpen.events->HandleAdDidDismissFullScreenContent();
    EXPECT_FALSE(ads->isOpenAdsShowing);
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "Closed app open ad"));
    EXPECT_EQ(appOpen.loads, 2) << "the next ad asked for";
}

TEST_F(AppOpenTest, AdImpressionWaitsForTheCheckAndIsWrittenInOrder) {
    Build();
    ASSERT_TRUE(static_cast<bool>(analytics.answer)) << "the check was asked at start";
    ImpressionData impression{"unit", "rewarded_video", "house", 0.25, "{}"};
    events->TrackEvent("PLAY_LEVEL_001");
    ads->ImpressionDataReadyEvent(impression);
    events->TrackEvent("BTN_HINT");
    EXPECT_TRUE(analytics.sent.empty()) << "held until the platform answers";
    ASSERT_EQ(attribution.records.size(), 1u) << "the attribution record does not wait";
    EXPECT_EQ(attribution.records[0].source, "mediation");
    EXPECT_EQ(attribution.records[0].placement, "rewarded_video");

    analytics.answer(DependencyStatus::Available);
    EXPECT_TRUE(CrashlyticsInit::initComplete);
    EXPECT_EQ(analytics.apps, 1);
    ASSERT_EQ(analytics.sent.size(), 3u);
    EXPECT_EQ(analytics.sent[0].name, "PLAY_LEVEL_001");
    EXPECT_EQ(analytics.sent[1].name, "ad_impression");
    EXPECT_EQ(analytics.sent[2].name, "BTN_HINT");
    const EventParameters& p = analytics.sent[1].parameters;
    ASSERT_EQ(p.size(), 6u);
    const char* names[] = {"ad_platform", "ad_source", "ad_unit_name",
                           "ad_format",   "value",     "currency"};
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(p[i].name, names[i]);
    EXPECT_EQ(std::get<std::string>(p[1].value), "house");
    EXPECT_EQ(std::get<double>(p[4].value), 0.25);
    EXPECT_EQ(std::get<std::string>(p[5].value), "USD");

    // An unpriced impression reports nothing anywhere.
    ads->ImpressionDataReadyEvent({"unit", "banner", "house", std::nullopt, "{}"});
    EXPECT_EQ(analytics.sent.size(), 3u);
    EXPECT_EQ(attribution.records.size(), 1u);
}

TEST_F(AppOpenTest, AFailedCheckDropsTheRevenueEventButNotThePlainOnes) {
    Build();
    ads->ImpressionDataReadyEvent({"unit", "interstitial", "house", 0.5, "{}"});
    events->TrackEvent("BTN_UNDO");
    // A failed check still releases the queue: the plain event is sent, and the impression held in
    // front of it is thrown away.
    analytics.answer(DependencyStatus::UnavailableMissing);
    EXPECT_FALSE(CrashlyticsInit::initComplete);
    ASSERT_EQ(analytics.sent.size(), 1u);
    EXPECT_EQ(analytics.sent[0].name, "BTN_UNDO");
    // The same report after the failure covers the other path, where the outcome is already known
    // when the impression arrives.
    ads->ImpressionDataReadyEvent({"unit", "interstitial", "house", 0.5, "{}"});
    EXPECT_EQ(analytics.sent.size(), 1u) << "never sent after a failed check";
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "UnavailableMissing"));
}

// Answers at once and hands over the same token whatever the outcome, so code that stored it
// without looking at the outcome would be caught by the faulted case.
class RecordingTokens final : public InstallationTokenService {
public:
    void GetToken(std::function<void(TaskOutcome, const std::string&)> done) override {
        ++asked;
        done(outcome, "0123456789abcdef0123456789abcdef");
    }
    TaskOutcome outcome = TaskOutcome::Completed;
    int asked = 0;
};

TEST_F(AppOpenTest, TheTokenRefreshRunsOnlyWhenOneWasFetchedAndLogsItMasked) {
    engine::RecordingToast toast;
    engine::MemoryClipboard clipboard;
    // The earlier services are kept and put back at the end because the toast and clipboard are
    // local to this test, while the world lives on until TearDown and would be left with dangling
    // pointers.
    engine::Toast* toastBefore = world->services().toast;
    engine::Clipboard* clipboardBefore = world->services().clipboard;
    world->services().toast = &toast;
    world->services().clipboard = &clipboard;
    RecordingTokens tokens;
    CheckTokenFirebase(*world, prefs, &tokens);
    EXPECT_EQ(tokens.asked, 0) << "no earlier token: nothing happens";

    state::Write(prefs, state::Keys::firebaseToken, "old");
    // The saved "old" token allows the request, but a faulted one must leave it in place and show
    // no message.
    tokens.outcome = TaskOutcome::Faulted;
    CheckTokenFirebase(*world, prefs, &tokens);
    EXPECT_EQ(state::Read(prefs, state::Keys::firebaseToken), "old");
    EXPECT_TRUE(toast.shown.empty());

    tokens.outcome = TaskOutcome::Completed;
    CheckTokenFirebase(*world, prefs, &tokens);
    EXPECT_EQ(state::Read(prefs, state::Keys::firebaseToken), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(clipboard.GetText(), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(toast.shown, std::vector<std::string>{"token was copy to clipboard!"});
    // The log keeps the first and last four characters only; the loop below then searches every
    // logged line for the full token.
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "Installations token 0123...cdef"));
    for (const auto& [level, line] : log.lines)
        EXPECT_EQ(line.find("0123456789abcdef0123456789abcdef"), std::string::npos) << line;
    world->services().toast = toastBefore;
    world->services().clipboard = clipboardBefore;
}

}  // namespace
}  // namespace services::testing

#include "services/scale_ui.h"

namespace services::testing {
namespace {

// Each side is divided by its reference and the smaller ratio decides: 0 matches the width, 1 the
// height. For 2000x500 the ratios are 0.93 and 0.46, so height wins; for 480x900 they are 0.22 and
// 0.83, so width does. Equal ratios, as at the reference size itself, give 0.
TEST(ScaleUITest, TheMatchRuleAgainstTheReferenceSize) {
    const struct {
        float w, h, match;
    } cases[] = {
        {2160, 1080, 0},  // exactly the reference: match width
        {2160, 1500, 0},  // same width, taller
        {1080, 1920, 0},  // any portrait phone
        {540, 1080, 0},   // the default window
        {480, 900, 0},    // both smaller, width the smaller ratio
        {3000, 1080, 1},  // wider, same height
        {2160, 900, 1},   // same width, shorter
        {2000, 500, 1},   // both smaller, height the smaller ratio
        {5000, 2000, 1},  // both larger, width ratio larger
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScaleUI::MatchFor(c.w, c.h, 2160, 1080), c.match) << c.w << "x" << c.h;
    }
}

}  // namespace
}  // namespace services::testing
