// The daily gift: five a day under "num_gift" for "current_date", each counted
// and paid at its reward with the amount showing at the press (in one store
// transaction) and shown on the gold bar 2.5 s later, cooldowns
// between them counted only while the game runs, a new day starting again.

#include <gmock/gmock.h>

#include "economy_scenario.h"

namespace economy::testing {
namespace {

// Dumps three times: d[0] right before the press, d[1] 0.1 s after the video is watched, d[2] at
// 2.6 s. The store writes in `before` run ahead of the start, and whatever a caller appends dumps
// from d[3] on.
std::string GiftScript(const std::string& before) {
    return ShopOpened(before) + R"(dump
press gift
wait 0.2
ad-watch
wait 0.1
dump
wait 2.5
dump
)";
}

TEST_F(EconomyScenario, TheFirstGiftOfTheDayPaysTheAmountShownAndStartsTheClock) {
    const auto r = RunGame(GiftScript("") + "wait 86.9\ndump\nwait 1\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto d = r.Dumps();
    ASSERT_EQ(d.size(), 5u);
    EXPECT_EQ(d[0]["gift"],
              (nlohmann::json{{"dots", 0}, {"countdown", nullptr}, {"interactable", true}}));
    EXPECT_EQ(d[0]["prefs"]["current_date"], "2026/12/23");
    const int shown = d[0]["rolls"]["gift"];
    EXPECT_TRUE(shown == 50 || shown == 100 || shown == 150) << shown;
    EXPECT_EQ(d[1]["gift"]["dots"], 1);
    EXPECT_EQ(d[1]["gift"]["countdown"], "00:01:30");
    EXPECT_EQ(d[1]["gift"]["interactable"], false);
    EXPECT_EQ(d[1]["prefs"]["num_gift"], 1);
    EXPECT_TRUE(Logged(d[1], "SHOP_FREECOIN_01"));
    EXPECT_EQ(d[1]["wallet"], shown) << "paid with its count, the amount showing at the press";
    EXPECT_EQ(d[1]["buttons"]["goldbar"]["text"], "0") << "the box opens first";
    EXPECT_EQ(d[2]["wallet"], shown);
    EXPECT_EQ(d[2]["buttons"]["goldbar"]["text"], std::to_string(shown));
    EXPECT_EQ(d[2]["gift"]["countdown"], "00:01:28");
    EXPECT_EQ(d[3]["gift"],
              (nlohmann::json{{"dots", 1}, {"countdown", "00:00:01"}, {"interactable", false}}));
    EXPECT_EQ(d[4]["gift"],
              (nlohmann::json{{"dots", 1}, {"countdown", nullptr}, {"interactable", true}}))
        << "90 s after the reward the gift is free again; the clock never shows 00:00:00";
}

TEST_F(EconomyScenario, TheFourthGiftWaitsHalfAnHourAndTheFifthEndsTheDay) {
    {
        // The stored date is the scenario's own day, so the count of 3 stands and this gift is the
        // fourth.
        const auto r =
            RunGame(GiftScript("pref-string current_date 2026/12/23\npref-int num_gift 3\n"));
        ASSERT_EQ(r.status, 0) << r.err;
        const auto d = r.Dumps();
        EXPECT_EQ(d[0]["gift"]["dots"], 3);
        EXPECT_EQ(d[1]["gift"]["countdown"], "00:30:00");
        EXPECT_TRUE(Logged(d[1], "SHOP_FREECOIN_04"));
    }
    {
        const auto r =
            RunGame(GiftScript("pref-string current_date 2026/12/23\npref-int num_gift 4\n") +
                    "wait 2\ndump\n");
        ASSERT_EQ(r.status, 0) << r.err;
        const auto d = r.Dumps();
        ASSERT_EQ(d.size(), 4u);
        // After the fifth gift there is no next one to count down to, so the clock is absent
        // although the button stays off.
        EXPECT_EQ(d[1]["gift"],
                  (nlohmann::json{{"dots", 5}, {"countdown", nullptr}, {"interactable", false}}));
        EXPECT_TRUE(Logged(d[1], "SHOP_FREECOIN_05"));
        // The two dumps are 2 s apart.
        EXPECT_EQ(d[3]["rolls"]["gift"], d[2]["rolls"]["gift"]) << "the roll stopped";
        EXPECT_EQ(d[3]["prefs"]["num_gift"], 5);
    }
}

TEST_F(EconomyScenario, ASixthGiftIsRefusedAndANewDayStartsAgain) {
    // The refused press does not fail the script: the run still ends with status 0, and the
    // refusal is looked for in the log.
    const auto r = RunGame(
        ShopOpened("pref-string current_date 2026/12/23\npref-int num_gift 5\n") + R"(press gift
wait 0.5
dump
)");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto d = r.Dumps();
    EXPECT_EQ(d[0]["gift"]["interactable"], false);
    EXPECT_EQ(d[0]["ad"], nullptr) << "no video asked for";
    EXPECT_NE(r.err.find("'gift' is hidden or not interactable"), std::string::npos) << r.err;

    // The stored day is one behind the clock, so the five gifts are forgotten and the date moves
    // on. The wait of 3 s is longer than the 2.5 s a payout takes, so a wallet still at 0 means no
    // payout and not an early look.
    const auto next =
        RunGame(ShopOpened("pref-string current_date 2026/12/22\npref-int num_gift 5\n") + R"(dump
fill rewarded off
press gift
wait 3
dump
)");
    ASSERT_EQ(next.status, 0) << next.err;
    const auto n = next.Dumps();
    EXPECT_EQ(n[0]["gift"]["dots"], 0);
    EXPECT_EQ(n[0]["gift"]["interactable"], true);
    EXPECT_EQ(n[0]["prefs"]["num_gift"], 0);
    EXPECT_EQ(n[0]["prefs"]["current_date"], "2026/12/23");
    // No video to show: nothing is counted or paid.
    ASSERT_EQ(n.size(), 2u);
    EXPECT_TRUE(Logged(n[1], "VIDEO_REWARD_ERROR"));
    EXPECT_EQ(n[1]["gift"], n[0]["gift"]);
    EXPECT_EQ(n[1]["wallet"], 0);
}

TEST_F(EconomyScenario, TheClockStandsStillWhileTheGameIsInTheBackground) {
    // d[2] leaves 87.4 s. The 30 s pause takes nothing, then 0.1 s and the 5.5 s around the closed
    // shop leave 81.8, shown as 00:01:22. Had the pause counted, the clock would be near 00:00:52.
    const auto r = RunGame(GiftScript("") + R"(pause
wait 30
resume
wait 0.1
dump
press close-shop
wait 5
press shop
wait 0.5
dump
)");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto d = r.Dumps();
    ASSERT_EQ(d.size(), 5u);
    // 0.1 s in the foreground may tick it once; the 30 s away do not count.
    EXPECT_THAT(d[3]["gift"]["countdown"].get<std::string>(),
                ::testing::AnyOf("00:01:28", "00:01:27"));
    EXPECT_EQ(d[4]["gift"]["countdown"], "00:01:22") << "it runs on with the shop closed";
}

}  // namespace
}  // namespace economy::testing
