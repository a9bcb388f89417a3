// Whole levels played through the headless runner, on the game's own scenes:
// the example scripts of tests/app/scripts with their small level document.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "headless_fixture.h"

namespace app {
namespace {

// The seed is fixed so that whatever the game draws at random is the same in every run.
testing::RunResult RunExample(const std::string& name) {
    HeadlessOptions o = testing::SmallGame();
    o.seed = 1;
    return testing::RunText(testing::ExampleText(name), o);
}

class HeadlessScenario : public ::testing::Test {};

// A map row lists one bough, with -1 for an empty place and the top at the end. From 0, 1, 1, 1
// the run of three 1s leaves and the 0 stays.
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
    // The completion is a step of its own after the move. Its 1 matches the value of the birds
    // that moved, not the bough they landed on, which is 2. That bough is empty again in the last
    // dump.
    EXPECT_EQ(after["steps"][1], (nlohmann::json{{"done", 1}}));
    EXPECT_EQ(after["map"][1], nlohmann::json::array({0, -1, -1, -1}));
    EXPECT_EQ(after["map"][2], nlohmann::json::array({-1, -1, -1, -1}));
    EXPECT_EQ(after["numBirdFlying"], 0);
    EXPECT_EQ(after["awaiting"], nlohmann::json::array());
}

// The dump's tap areas are where a touch reaches each bough: a touch inside
// the rectangle of bough 1, then inside that of bough 2, near opposite corners,
// makes the move tap-bough makes. The browser test taps through these.
TEST_F(HeadlessScenario, BoughRectsAreWhereTouchesReachTheirBoughs) {
    const std::string start = "clock 2026-12-23 09:00:00\nstart\nwait 6\ndump\n";
    const testing::RunResult first = testing::RunText(start);
    ASSERT_EQ(first.status, 0) << first.err;
    const nlohmann::json rects = first.Dumps().at(0)["boughRects"];
    ASSERT_EQ(rects.size(), 3u) << rects;  // level 1 shows three boughs
    for (const auto& [id, r] : rects.items()) {
        EXPECT_GT(r["w"].get<double>(), 20.0) << id;
        EXPECT_GT(r["h"].get<double>(), 20.0) << id;
        EXPECT_GE(r["x"].get<double>(), 0.0) << id;
        EXPECT_LE(r["x"].get<double>() + r["w"].get<double>(), 540.0) << id;
        EXPECT_GE(r["y"].get<double>(), 0.0) << id;
        EXPECT_LE(r["y"].get<double>() + r["h"].get<double>(), 1080.0) << id;
    }
    // `tap` takes whole pixels.
    auto at = [](double x, double y) {
        return std::to_string(std::lround(x)) + " " + std::to_string(std::lround(y));
    };
    auto near = [&rects, &at](const char* id, double fx, double fy) {
        const nlohmann::json& r = rects[id];
        return at(r["x"].get<double>() + fx * r["w"].get<double>(),
                  r["y"].get<double>() + fy * r["h"].get<double>());
    };
    const testing::RunResult played =
        testing::RunText(start + "tap " + near("1", 0.05, 0.1) + "\ntap " + near("2", 0.95, 0.9) +
                         "\nwait 3\ndump\n");
    ASSERT_EQ(played.status, 0) << played.err;
    const nlohmann::json after = played.Dumps().at(1);
    EXPECT_EQ(after["steps"][0], (nlohmann::json{{"src", 1}, {"des", 2}, {"n", 3}}))
        << after["steps"];
    // Just outside bough 1's area (to its left edge's outside) takes no tap.
    const nlohmann::json& r1 = rects["1"];
    const std::string outside =
        at(r1["x"].get<double>() - 3.0, r1["y"].get<double>() + r1["h"].get<double>() / 2);
    const testing::RunResult missed = testing::RunText(start + "tap " + outside + "\ndump\n");
    ASSERT_EQ(missed.status, 0) << missed.err;
    EXPECT_TRUE(missed.Dumps().at(1)["selected"].is_null()) << "bough 1 took a touch off its area";
}

TEST_F(HeadlessScenario, AWonLevelPaysThirtyCoinsAndSavesTheNextLevel) {
    const testing::RunResult r = RunExample("level_one_won.txt");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<nlohmann::json> dumps = r.Dumps();
    ASSERT_EQ(dumps.size(), 2u);
    const nlohmann::json& won = dumps[0];
    EXPECT_EQ(won["wallet"], 30);
    // The next level is already saved while the victory panel is still up, before the player goes
    // on.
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

// Only one bird moves, because the 1 on top of bough 0 has a 0 below it. Undo takes the step out
// of the list instead of adding a reverse one, and the bird returns to the fourth place.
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
    // The level number is padded to three digits in the event name, so level 3 reads 003. The
    // whole list is compared, so any further event since the previous dump would fail here.
    EXPECT_EQ(undone["events"], nlohmann::json::array({{{"name", "UNDO_LEVEL_003"}}}));
}

TEST_F(HeadlessScenario, PressesReachOnlyControlsAPlayerCouldPress) {
    const testing::RunResult r = testing::RunText(
        "clock 2026-12-23 09:00:00\nstart\nwait 6\ndump\n"
        "press next\nwait 0.5\ndump\n"  // the victory panel's button, hidden in play
        "press setting\nwait 0.5\ndump\n");
    // A press that reaches nothing is no script error: the run still ends with 0.
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<nlohmann::json> dumps = r.Dumps();
    ASSERT_EQ(dumps.size(), 3u);
    // These two are the premises of the test. Were `next` already shown, an unchanged dump after
    // pressing it would prove nothing about hidden buttons.
    ASSERT_EQ(dumps[0]["buttons"]["next"]["shown"], false);
    ASSERT_EQ(dumps[0]["buttons"]["setting"]["interactable"], true);
    EXPECT_EQ(dumps[1]["events"], nlohmann::json::array()) << "a hidden button took the press";
    EXPECT_EQ(dumps[1]["level"], 1);
    EXPECT_EQ(dumps[2]["events"], nlohmann::json::array({{{"name", "BTN_SETTING"}}}));
    EXPECT_EQ(dumps[2]["prefs"]["firstClickSetting"], 1);
}

}  // namespace
}  // namespace app
