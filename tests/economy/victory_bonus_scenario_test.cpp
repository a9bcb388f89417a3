// The victory bonus: the amount showing at the press is frozen, paid once at
// the reward and shown after the coin burst, and the next level follows; a
// video closed early pays nothing and leaves the panel usable.

#include <set>

#include "economy_scenario.h"

namespace economy::testing {
namespace {

TEST_F(EconomyScenario, TheBonusPaysTheFrozenAmountOnceAfterTheReward) {
    std::string rolling;
    for (int i = 0; i < 6; ++i) rolling += "wait 0.5\ndump\n";
    const auto r = RunGame(std::string(kWinLevelOne) + rolling + R"(dump
press doublecoin
wait 1.2
dump
ad-watch
wait 0.5
dump
press next
wait 0.6
dump
wait 0.7
dump
)");
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<nlohmann::json> d = r.Dumps();
    ASSERT_EQ(d.size(), 11u);
    std::set<int> shownWhileRolling;
    for (int i = 0; i < 6; ++i) {
        const int amount = d[static_cast<std::size_t>(i)]["rolls"]["victory"];
        shownWhileRolling.insert(amount);
        EXPECT_EQ(d[static_cast<std::size_t>(i)]["buttons"]["doublecoin"]["text"],
                  "+" + std::to_string(amount));
    }
    EXPECT_GT(shownWhileRolling.size(), 1u) << "the roll changes while the panel is open";
    d.erase(d.begin(), d.begin() + 6);
    ASSERT_EQ(d[0]["panels"], nlohmann::json::array({"victory"}));
    ASSERT_EQ(d[0]["wallet"], 30);
    const int frozen = d[1]["rolls"]["victory"];
    EXPECT_TRUE(frozen == 60 || frozen == 90 || frozen == 120) << frozen;
    EXPECT_TRUE(Logged(d[1], "WIN_BTN_REWARD"));
    EXPECT_EQ(d[1]["ad"], "rewarded");
    // More than two roll steps passed: a running roll would have moved on
    // at least once in a while; frozen, it stays.
    EXPECT_EQ(d[2]["rolls"]["victory"], frozen);
    EXPECT_EQ(d[2]["wallet"], 30 + frozen) << "paid with the reward";
    EXPECT_EQ(d[2]["buttons"]["goldbar"]["text"], "30") << "the burst runs 1 s before it shows";
    EXPECT_EQ(d[3]["wallet"], 30 + frozen);
    EXPECT_EQ(d[3]["buttons"]["goldbar"]["text"], std::to_string(30 + frozen));
    EXPECT_EQ(d[3]["panels"], nlohmann::json::array({"victory"}))
        << "0.6 s pass before the next level";
    EXPECT_EQ(d[4]["panels"], nlohmann::json::array());
    EXPECT_EQ(d[4]["steps"], nlohmann::json::array()) << "level 2 has started";
    EXPECT_EQ(d[4]["wallet"], 30 + frozen) << "paid once";
    EXPECT_EQ(d[4]["prefs"]["current_level"], 2)
        << "input is off during the payout: next pressed then does not skip a level";
}

TEST_F(EconomyScenario, AVideoClosedEarlyPaysNothingAndThePanelStaysUsable) {
    const auto r = RunGame(std::string(kWinLevelOne) + R"(press doublecoin
wait 0.5
dump
ad-close
wait 3
dump
press doublecoin
wait 0.2
dump
ad-close
wait 3
press next
wait 2
dump
)");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto d = r.Dumps();
    ASSERT_EQ(d.size(), 4u);
    const int frozen = d[0]["rolls"]["victory"];
    EXPECT_EQ(d[1]["wallet"], 30);
    EXPECT_EQ(d[1]["panels"], nlohmann::json::array({"victory"}));
    EXPECT_EQ(d[1]["buttons"]["doublecoin"]["interactable"], true);
    EXPECT_EQ(d[1]["buttons"]["next"]["interactable"], true);
    EXPECT_EQ(d[2]["ad"], "rewarded") << "a second press asks again";
    EXPECT_EQ(d[2]["rolls"]["victory"], frozen) << "for the same amount";
    EXPECT_EQ(d[3]["level"], 2);
    EXPECT_EQ(d[3]["wallet"], 30);
}

}  // namespace
}  // namespace economy::testing
