// A reward the game has granted is saved at once, with what earned it: each
// case plays up to a reward, ends a moment later (the game closes as when the
// player quits, or as a phone ends it while the player is on the store page),
// and reads the same data folder again. Played on instead, the same script
// leaves the same saved values: showing a reward never pays it again.

#include "economy_scenario.h"

namespace economy::testing {
namespace {

// Levels of one move each (one bird onto three of its colour), from level 7
// on: past the lessons, with the rating popup six wins into the run.
constexpr const char* kFromLevelSeven =
    "fill appopen off\nfill interstitial off\nclock 2026-12-23 09:00:00\n"
    "pref-int current_level 7\nstart\nwait 6\n";
// The win comes about 2.6 s after the move, its coins show 1 s later.
constexpr const char* kWin = "tap-bough 1\ntap-bough 0\nwait 3\n";
constexpr const char* kPanelDone = "wait 2\n";

struct CloseCase {
    const char* name;
    std::string script;     // ends a moment after the reward
    std::string playingOn;  // what the player would have seen next
    int level;              // saved afterwards
    int gifts;
    // The wallet: 30 per win, plus the amount the last dump's roll shows.
    int wins;
    const char* roll;   // "victory", "gift" or none
    const char* panel;  // what the last dump shows open, if it is checked
};

std::string Repeat(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

const CloseCase kCases[] = {
    {"AWinClosedBeforeItsCoinsShow", std::string(kFromLevelSeven) + kWin, kPanelDone, 8, 0, 1,
     nullptr, nullptr},
    {"AVictoryBonusClosedDuringItsCoinBurst",
     std::string(kFromLevelSeven) + kWin + kPanelDone +
         "press doublecoin\nwait 0.2\ndump\nad-watch\nwait 0.5\n",
     "wait 3\n", 8, 0, 1, "victory", "victory"},
    {"ADailyGiftClosedWhileItsBoxOpens",
     std::string(kFromLevelSeven) +
         "press shop\nwait 1\ndump\npress gift\nwait 0.2\nad-watch\nwait 1\n",
     "wait 3\n", 7, 1, 0, "gift", "shop"},
    {"AWinEndedOnTheStorePageTheRatingPopupOpened",
     std::string(kFromLevelSeven) +
         Repeat(std::string(kWin) + kPanelDone + "press next\nwait 1\n", 5) + kWin +
         "dump\npress star 5\npress ratenow\nwait 0.1\npause\nwait 1\n",
     "resume\npress close-rate\nwait 2\n", 13, 0, 6, nullptr, "rate"},
};

class RewardOnCloseTest : public EconomyScenario,
                          public ::testing::WithParamInterface<CloseCase> {};

TEST_P(RewardOnCloseTest, TheRewardIsSavedTheMomentItIsEarned) {
    const CloseCase& c = GetParam();
    app::testing::ScratchFolder folder;
    app::HeadlessOptions o = app::testing::SmallGame();
    o.levels = std::filesystem::path(PLUMORA_SOURCE_DIR) / "tests/economy/one_move_levels.json";
    o.seed = 7;
    for (const bool playOn : {false, true}) {
        SCOPED_TRACE(playOn ? "played on" : "closed");
        const std::filesystem::path data = folder.path() / (playOn ? "on" : "closed");
        o.dataDir = data;
        const auto played = RunGame(c.script + (playOn ? c.playingOn : ""), o);
        ASSERT_EQ(played.status, 0) << played.err;
        int expected = c.wins * play::LoadLevel::kLevelReward;
        if (c.roll != nullptr) {
            const auto d = played.Dumps();
            ASSERT_FALSE(d.empty());
            expected += d.back()["rolls"][c.roll].get<int>();
        }

        const auto reopened = RunGame("dump\n", o);
        ASSERT_EQ(reopened.status, 0) << reopened.err;
        const nlohmann::json saved = reopened.Dumps().at(0)["prefs"];
        EXPECT_EQ(saved["current_level"], c.level);
        EXPECT_EQ(saved.value("num_gift", 0), c.gifts);
        EXPECT_EQ(saved.value("current_gold", 0), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Moments, RewardOnCloseTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace economy::testing
