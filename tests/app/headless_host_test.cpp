#include "app/headless_host.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/script.h"
#include "app/script_runner.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ui/text.h"
#include "headless_fixture.h"
#include "services/app_lovin_initializer.h"
#include "ui/floating_message.h"

namespace app {
namespace {

// Counts frames and hears the app leave and come back.
class PauseProbe : public engine::Component {
public:
    int updates = 0;
    // One entry for each notice in the order received: true on leaving, false on coming back.
    std::vector<bool> pauses;

protected:
    void Update() override { ++updates; }
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

class HeadlessHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        test_support::ResetGame();
        std::string error;
        ASSERT_TRUE(host.RegisterGame(error)) << error;
    }

    // Runs script lines on this host; returns the dumps they printed.
    std::vector<nlohmann::json> Script(const std::string& text) {
        // The whole text is parsed before any of it runs. A text that does not parse fails the
        // test and gives an empty list, so callers assert the number of dumps before they index
        // them.
        const ParseResult parsed = ParseScript(text);
        const auto* commands = std::get_if<std::vector<Command>>(&parsed);
        if (commands == nullptr) {
            ADD_FAILURE() << std::get<ScriptError>(parsed).ToString();
            return {};
        }
        // Output starts empty for each call, while `err` belongs to the fixture and gathers the
        // notes of all calls. The checks here do not abort, because gtest's ASSERT macros cannot
        // be used in a function that returns a value.
        std::ostringstream out;
        EXPECT_TRUE(RunCommands(host, *commands, out, err));
        testing::RunResult r;
        r.out = out.str();
        return r.Dumps();
    }

    HeadlessHost host{testing::SmallGame(), PLUMORA_ASSET_DIR};
    std::ostringstream err;
};

TEST_F(HeadlessHostTest, InTheBackgroundNoFramesRunAndTheGapArrivesOnReturn) {
    auto* probe = host.world().CreateObject("probe")->AddComponent<PauseProbe>();
    Script("wait 0.5\n");
    const int before = probe->updates;
    // Sixty frames to the second: 0.5 s gives 30 here, and 0.1 s gives the 6 expected after the
    // return.
    EXPECT_EQ(before, 30);
    Script("pause\nwait 2\ntap 100 100\n");
    EXPECT_EQ(probe->updates, before) << "frames ran in the background";
    EXPECT_NE(err.str().find("note: line 3: "), std::string::npos) << "the touch was not refused";
    Script("resume\nwait 0.1\n");
    EXPECT_EQ(probe->updates, before + 6);
    EXPECT_EQ(probe->pauses, (std::vector<bool>{true, false}));
    // Time in the background counts although no frame ran in it: 0.5 + 2 + 0.1 = 2.6.
    EXPECT_NEAR(host.world().time().realtimeSinceStartup(), 2.6, 1e-6);
    // A second resume while already in the foreground tells nobody.
    Script("resume\n");
    EXPECT_EQ(probe->pauses.size(), 2u);
}

TEST_F(HeadlessHostTest, WhatTheGameAskedOfTheSystemIsDumpedOnce) {
    engine::SystemServices& s = host.world().services();
    s.toast->Show("Connect to the internet");
    s.vibrator->Vibrate(40);
    // The call reports failure, yet the request is still recorded and turns up in the dump's urls.
    EXPECT_FALSE(s.urlOpener->OpenURL("mailto:feedback@example.org"))
        << "nothing can open an address headless; saying otherwise would be a lie";
    const std::vector<nlohmann::json> dumps = Script("dump\ndump\n");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["messages"], nlohmann::json::array({"Connect to the internet"}));
    EXPECT_EQ(dumps[0]["vibrations"], nlohmann::json::array({40}));
    EXPECT_EQ(dumps[0]["urls"], nlohmann::json::array({"mailto:feedback@example.org"}));
    // The lists must be present and empty; a null would not compare equal to an empty array.
    for (const char* key : {"messages", "vibrations", "urls"})
        EXPECT_EQ(dumps[1][key], nlohmann::json::array()) << key;
}

TEST_F(HeadlessHostTest, AFloatingMessageIsListedOnceThoughItStaysForManyFrames) {
    engine::GameObject* message = host.world().CreateObject("no_more_move");
    message->AddComponent<ui::FloatingMessage>();
    engine::GameObject* label = host.world().CreateObject("text", &message->transform());
    label->AddComponent<engine::Text>()->text = "No More Move!";
    const std::vector<nlohmann::json> dumps = Script("wait 0.2\ndump\nwait 0.2\ndump\n");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["messages"], nlohmann::json::array({"No More Move!"}));
    EXPECT_EQ(dumps[1]["messages"], nlohmann::json::array());
}

TEST_F(HeadlessHostTest, ScriptSetsClockReachabilityAndAdFill) {
    Script("clock 2026-12-31 23:59:59\nnetwork off\nfill rewarded off\nwait 2\n");
    engine::SystemServices& s = host.world().services();
    EXPECT_EQ(s.localClock->Now(), (engine::LocalDateTime{2027, 1, 1, 0, 0, 1}));
    EXPECT_EQ(s.network->reachability(), engine::NetworkReachability::NotReachable);
    EXPECT_FALSE(host.fill().Has(platform::HouseAdFormat::Rewarded));
    EXPECT_TRUE(host.fill().Has(platform::HouseAdFormat::Interstitial));
    EXPECT_TRUE(host.fill().Has(platform::HouseAdFormat::Banner));
    EXPECT_TRUE(host.fill().Has(platform::HouseAdFormat::AppOpen));
    Script("network on\n");
    EXPECT_NE(s.network->reachability(), engine::NetworkReachability::NotReachable);
}

TEST_F(HeadlessHostTest, ARewardedVideoPaysOnlyWhenWatchedToTheEnd) {
    struct Case {
        const char* fill;
        const char* verdict;
        bool shows;
        int grants;
    };
    const Case cases[] = {{"on", "ad-watch", true, 1},
                          {"on", "ad-close", true, 0},
                          {"on", "ad-fail", true, 0},
                          {"off", "ad-watch", false, 0}};
    for (const Case& c : cases) {
        auto* ads = host.world()
                        .CreateObject(std::string("ads ") + c.verdict)
                        ->AddComponent<services::AppLovinInitializer>();
        int granted = 0;
        // Built outside the scenes, so bound here as the scenes bind theirs.
        ads->mediation = &host.adNetwork();
        ads->rewardGrants[1] = [&granted](int) { ++granted; };
        Script(std::string("fill rewarded ") + c.fill + "\nwait 0.1\n");
        ads->ShowRewarded(1, 1);
        const std::vector<nlohmann::json> dumps =
            Script(std::string("wait 0.1\ndump\n") + c.verdict + "\nwait 0.1\ndump\n");
        ASSERT_EQ(dumps.size(), 2u);
        EXPECT_EQ(dumps[0]["ad"], c.shows ? nlohmann::json("rewarded") : nlohmann::json())
            << c.fill << " " << c.verdict;
        EXPECT_TRUE(dumps[1]["ad"].is_null());
        EXPECT_EQ(granted, c.grants) << c.fill << " " << c.verdict;
        host.world().Destroy(&ads->gameObject());
        Script("wait 0.1\n");
    }
}

TEST(HeadlessSeed, TheSameSeedReplaysTheSameChoices) {
    auto draws = [](std::uint64_t seed) {
        HeadlessOptions o;
        o.seed = seed;
        HeadlessHost host(o, PLUMORA_ASSET_DIR);
        std::vector<int> out;
        for (int i = 0; i < 8; ++i) out.push_back(host.world().random().Range(0, 1000));
        return out;
    };
    // Whole lists of eight draws are compared, so a single differing number is enough to tell
    // seeds 7 and 8 apart.
    EXPECT_EQ(draws(7), draws(7));
    EXPECT_NE(draws(7), draws(8));
}

}  // namespace
}  // namespace app
