// Whole levels played through the headless runner, on the game's own scenes:
// the example scripts of tests/app/scripts with their small level document.

#include <gtest/gtest.h>

#include "headless_fixture.h"

namespace app {
namespace {

testing::RunResult RunExample(const std::string& name) {
    HeadlessOptions o = testing::SmallGame();
    o.seed = 1;
    return testing::RunText(testing::ExampleText(name), o);
}

class HeadlessScenario : public ::testing::Test {};

TEST_F(HeadlessScenario, TwoTapsMoveTheTopRunAndCompleteTheBough) {
    const testing::RunResult r = RunExample("first_move.txt");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<nlohmann::json> dumps = r.Dumps();
    ASSERT_EQ(dumps.size(), 3u);
    const nlohmann::json& before = dumps[0];
    const nlohmann::json& picked = dumps[1];
    const nlohmann::json& after = dumps[2];
    ASSERT_EQ(before["scene"], "GamePlay");
    EXPECT_EQ(before["level"], 1);
    EXPECT_EQ(before["steps"], nlohmann::json::array());
    EXPECT_EQ(before["map"][1], nlohmann::json::array({0, 1, 1, 1}));
    EXPECT_TRUE(before["selected"].is_null());
    EXPECT_EQ(picked["selected"], 1);
    EXPECT_EQ(picked["steps"], nlohmann::json::array()) << "one tap is no move";
    EXPECT_TRUE(after["selected"].is_null());
    EXPECT_EQ(after["steps"][0], (nlohmann::json{{"src", 1}, {"des", 2}, {"n", 3}}));
    EXPECT_EQ(after["steps"][1], (nlohmann::json{{"done", 1}}));
    EXPECT_EQ(after["map"][1], nlohmann::json::array({0, -1, -1, -1}));
    EXPECT_EQ(after["map"][2], nlohmann::json::array({-1, -1, -1, -1}));
    EXPECT_EQ(after["numBirdFlying"], 0);
    EXPECT_EQ(after["awaiting"], nlohmann::json::array());
}

TEST_F(HeadlessScenario, AWonLevelPaysThirtyCoinsAndSavesTheNextLevel) {
    const testing::RunResult r = RunExample("level_one_won.txt");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<nlohmann::json> dumps = r.Dumps();
    ASSERT_EQ(dumps.size(), 2u);
    const nlohmann::json& won = dumps[0];
    EXPECT_EQ(won["wallet"], 30);
    EXPECT_EQ(won["prefs"]["current_level"], 2);
    EXPECT_EQ(won["panels"], nlohmann::json::array({"victory"}));
    EXPECT_EQ(won["popupShowing"], true);
    EXPECT_EQ(won["buttons"]["next"], (nlohmann::json{{"shown", true}, {"interactable", true}}));
    EXPECT_EQ(won["steps"].back(), (nlohmann::json{{"done", 0}}));

    const nlohmann::json& next = dumps[1];
    EXPECT_EQ(next["level"], 2);
    EXPECT_EQ(next["steps"], nlohmann::json::array());
    EXPECT_EQ(next["map"][0], nlohmann::json::array({1, 0, 0, 0}));
    EXPECT_EQ(next["panels"], nlohmann::json::array());
    EXPECT_EQ(next["wallet"], 30) << "the reward is paid once";
}

TEST_F(HeadlessScenario, TheHandLeadsToUndoAndThePressTakesTheMoveBack) {
    const testing::RunResult r = RunExample("undo_tutorial.txt");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<nlohmann::json> dumps = r.Dumps();
    ASSERT_EQ(dumps.size(), 2u);
    const nlohmann::json& moved = dumps[0];
    ASSERT_EQ(moved["level"], 3);
    EXPECT_EQ(moved["steps"], nlohmann::json::array({{{"src", 0}, {"des", 2}, {"n", 1}}}));
    EXPECT_EQ(moved["map"][0], nlohmann::json::array({0, 1, 0, -1}));
    EXPECT_EQ(moved["hand"], "undo");
    EXPECT_EQ(moved["buttons"]["undo"]["interactable"], true);

    const nlohmann::json& undone = dumps[1];
    EXPECT_EQ(undone["steps"], nlohmann::json::array());
    EXPECT_EQ(undone["map"][0], nlohmann::json::array({0, 1, 0, 1}));
    EXPECT_EQ(undone["map"][2], nlohmann::json::array({-1, -1, -1, -1}));
    EXPECT_TRUE(undone["hand"].is_null());
    EXPECT_EQ(undone["events"], nlohmann::json::array({{{"name", "UNDO_LEVEL_003"}}}));
}

TEST_F(HeadlessScenario, PressesReachOnlyControlsAPlayerCouldPress) {
    const testing::RunResult r = testing::RunText(
        "clock 2026-12-23 09:00:00\nstart\nwait 6\ndump\n"
        "press next\nwait 0.5\ndump\n"  // the victory panel's button, hidden in play
        "press setting\nwait 0.5\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<nlohmann::json> dumps = r.Dumps();
    ASSERT_EQ(dumps.size(), 3u);
    ASSERT_EQ(dumps[0]["buttons"]["next"]["shown"], false);
    ASSERT_EQ(dumps[0]["buttons"]["setting"]["interactable"], true);
    EXPECT_EQ(dumps[1]["events"], nlohmann::json::array()) << "a hidden button took the press";
    EXPECT_EQ(dumps[1]["level"], 1);
    EXPECT_EQ(dumps[2]["events"], nlohmann::json::array({{{"name", "BTN_SETTING"}}}));
    EXPECT_EQ(dumps[2]["prefs"]["firstClickSetting"], 1);
}

}  // namespace
}  // namespace app
