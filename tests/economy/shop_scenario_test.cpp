// The shop: video items counted toward their price with their events, coin
// items against the wallet, the item and the coins saved together, and the
// skin and theme put in use at once.

#include <fstream>
#include <sstream>

#include "economy_scenario.h"
#include "support/temp_folder.h"

namespace economy::testing {
namespace {

TEST_F(EconomyScenario, AThreeVideoSkinCountsEachRewardAndIsInUseAfterTheThird) {
    std::string script = ShopOpened() + "dump\n";
    // Each round presses, watches and then waits 2.5 s for the reward to settle before it dumps,
    // so d[i] is the state after i videos and d[0] the untouched shop.
    for (int i = 0; i < 3; ++i) script += "press buy 0 3\nwait 0.2\nad-watch\nwait 2.5\ndump\n";
    const auto r = RunGame(script);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto d = r.Dumps();
    ASSERT_EQ(d.size(), 4u);
    EXPECT_EQ(d[0]["buttons"]["buy 0 3"]["text"], "Watch ad\n0/3");
    EXPECT_EQ(d[1]["buttons"]["buy 0 3"]["text"], "Watch ad\n1/3");
    EXPECT_EQ(d[2]["buttons"]["buy 0 3"]["text"], "Watch ad\n2/3");
    EXPECT_TRUE(Logged(d[1], "BOUGH_REWARD_No3_01"));
    EXPECT_TRUE(Logged(d[2], "BOUGH_REWARD_No3_02"));
    EXPECT_TRUE(Logged(d[3], "BOUGH_REWARD_No3_03"));
    // The stored value is the number of videos watched, not an owned flag. At 2 of 3 the skin is
    // not yet owned, so the board keeps skin 0.
    EXPECT_EQ(d[2]["prefs"]["item0_3"], 2);
    EXPECT_EQ(d[2]["skin"], 0);
    EXPECT_EQ(d[3]["prefs"]["item0_3"], 3);
    EXPECT_TRUE(Logged(d[3], "BOUGH_USED_No3"));
    EXPECT_EQ(d[3]["prefs"]["current_bough_type"], 3);
    EXPECT_EQ(d[3]["skin"], 3) << "the board is reskinned at once";
    // Both buttons of the row are hidden now: it is paid for, and it is already the one in use.
    EXPECT_EQ(d[3]["buttons"]["buy 0 3"]["shown"], false);
    EXPECT_EQ(d[3]["buttons"]["select 0 3"]["shown"], false) << "in use, not selectable";
    EXPECT_EQ(d[3]["buttons"]["select 0 0"]["shown"], true) << "the old skin is selectable";
}

TEST_F(EconomyScenario, AOneVideoSkinLogsItsEventWithoutACount) {
    // With a price of one video the first reward completes the purchase, so the skin is in use in
    // this single dump.
    const auto r = RunGame(ShopOpened() + R"(press buy 0 1
wait 0.2
ad-watch
wait 2.5
dump
)");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto d = r.Dumps();
    ASSERT_EQ(d.size(), 1u);
    EXPECT_TRUE(Logged(d[0], "BOUGH_REWARD_No1"));
    EXPECT_EQ(d[0]["skin"], 1);
}

TEST_F(EconomyScenario, ACoinThemeNeedsItsWholePriceAndThenTakesItAll) {
    // The first try is one coin short. The script then sets the gold to 1000 while the game runs,
    // and the second press must see the new amount.
    const auto r = RunGame(ShopOpened("pref-int current_gold 999\n") + R"(press tab-themes
wait 0.2
press buy 1 5
wait 0.2
dump
pref-int current_gold 1000
press buy 1 5
wait 0.2
dump
press select 1 0
wait 0.2
dump
)");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto d = r.Dumps();
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0]["messages"], nlohmann::json::array({"Not Enough Coin!"}));
    EXPECT_EQ(d[0]["wallet"], 999);
    // The key must be absent, not 0: a refused purchase writes nothing for the item.
    EXPECT_FALSE(d[0]["prefs"].contains("item1_5"));
    EXPECT_FALSE(Logged(d[0], "BUY_THEME_D_WATERFALL"));

    EXPECT_EQ(d[1]["wallet"], 0);
    // A coin item stores the whole price it was bought for, in the same kind of key that counts
    // videos for the other items.
    EXPECT_EQ(d[1]["prefs"]["item1_5"], 1000);
    EXPECT_TRUE(Logged(d[1], "BUY_THEME_D_WATERFALL"));
    EXPECT_TRUE(Logged(d[1], "THEME_USED_D_WATERFALL"));
    EXPECT_EQ(d[1]["prefs"]["current_theme_type"], 5);
    EXPECT_EQ(d[1]["prefs"]["darktheme"], 1) << "a dark theme turns the dark shade on";
    EXPECT_EQ(d[1]["theme"], 5);
    EXPECT_EQ(d[1]["messages"], nlohmann::json::array());

    // Choosing theme 0, a light one, turns the dark shade off again, so the setting follows the
    // theme in both directions.
    EXPECT_EQ(d[2]["prefs"]["darktheme"], 0);
    EXPECT_EQ(d[2]["theme"], 0);
    EXPECT_EQ(d[2]["buttons"]["select 1 5"]["shown"], true) << "bought for good";
}

TEST_F(EconomyScenario, TheShopsSwitchKeepsTheSceneryWhenTheOtherShadeIsOwned) {
    // The gold covers exactly two themes of 1000. Theme 4 is bought first, and the switch then
    // asks for its dark partner, theme 5, which is not owned yet. After that is bought too, the
    // switch is pressed twice.
    const auto r = RunGame(R"(pref-int current_gold 2000
pref-int darktheme 0
fill appopen off
clock 2026-12-23 09:00:00
start
wait 6
press goldbar
wait 1
press goldbar
wait 0.5
press tab-themes
press buy 1 4
wait 0.2
press shop-darktheme
wait 0.2
dump
press buy 1 5
wait 0.2
press shop-darktheme
wait 0.2
press shop-darktheme
wait 0.2
dump
press close-shop
wait 1
dump
)");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto d = r.Dumps();
    ASSERT_EQ(d.size(), 3u);
    const auto names = EventNames(d[0]);
    // The gold bar is pressed twice, but the second press finds the shop already open and must not
    // log again.
    EXPECT_EQ(std::count(names.begin(), names.end(), "BTN_COIN"), 1)
        << "the gold bar only opens the shop";
    EXPECT_EQ(std::count(names.begin(), names.end(), "BTN_SHOP"), 1);
    EXPECT_EQ(d[0]["theme"], 1) << "dark waterfall not owned: the dark default";
    EXPECT_TRUE(Logged(d[0], "BUTTON_DARKTHEME"));
    EXPECT_TRUE(Logged(d[0], "THEME_USED_D_DEFAULT"));
    // Buying theme 5 puts it in use, and two presses of the switch must end there again. Falling
    // back to the default of the shade would leave theme 1 here.
    EXPECT_EQ(d[1]["theme"], 5) << "both waterfall shades owned";
    EXPECT_EQ(d[1]["prefs"]["darktheme"], 1);
    EXPECT_EQ(d[1]["wallet"], 0);
    // Closing the shop must leave no panel behind and clear the popup state as well.
    EXPECT_EQ(d[2]["panels"], nlohmann::json::array());
    EXPECT_EQ(d[2]["popupShowing"], false);
}

// The theme prices are the settings' rows alone: a shop where the dark
// waterfall is free lets both switches land there without buying it.
TEST_F(EconomyScenario, TheSwitchJudgesAThemeByThePriceTheSettingsGiveIt) {
    std::ifstream shipped(std::string(PLUMORA_ASSET_DIR) + "/settings.json");
    std::stringstream text;
    text << shipped.rdbuf();
    std::string settings = text.str();
    const std::string row = R"({"itemType": 1, "itemID": 5, "payMethod": "GOLD", "price": 1000})";
    const std::size_t at = settings.find(row);
    ASSERT_NE(at, std::string::npos) << "the shipped dark waterfall row";
    settings.replace(at, row.size(),
                     R"({"itemType": 1, "itemID": 5, "payMethod": "GOLD", "price": 0})");
    test_support::TempFolder folder;
    std::ofstream(folder / "settings.json") << settings;
    app::HeadlessOptions o = app::testing::SmallGame();
    o.seed = 7;
    o.settings = folder / "settings.json";
    const auto r = RunGame(ShopOpened("pref-int current_theme_type 4\npref-int darktheme 0\n") +
                               "press tab-themes\npress shop-darktheme\nwait 0.2\ndump\n",
                           o);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto d = r.Dumps();
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0]["theme"], 5) << "the free dark waterfall is owned";
    EXPECT_EQ(d[0]["prefs"]["darktheme"], 1);
    EXPECT_EQ(d[0]["buttons"]["buy 1 5"]["shown"], false) << "the shop counts it owned too";
    EXPECT_TRUE(Logged(d[0], "THEME_USED_D_WATERFALL"));
}

}  // namespace
}  // namespace economy::testing
