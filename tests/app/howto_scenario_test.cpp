// "How to play", played through the headless runner on the shipped levels:
// the page opens from the settings panel and closes back to it, and a lesson
// played again from it, won or left, gives the player's level back with
// nothing saved changed.

#include <gtest/gtest.h>

#include "headless_fixture.h"

namespace app {
namespace {

using nlohmann::json;

HeadlessOptions ShippedGame() {
    HeadlessOptions o;
    o.size = {540, 1080};
    return o;
}

std::vector<json> Play(const std::string& script) {
    const testing::RunResult r = testing::RunText(script, ShippedGame());
    EXPECT_EQ(r.status, 0) << r.err;
    return r.Dumps();
}

bool Logged(const json& events, const std::string& name) {
    for (const json& e : events) {
        if (e["name"] == name) return true;
    }
    return false;
}

// A player at level 12 with a few coins, the settings open.
constexpr const char* kPlayer =
    "clock 2026-12-23 10:00:00\nfill appopen off\nfill interstitial off\n"
    "pref-int current_level 12\npref-int current_gold 77\n"
    "start\nwait 6\npress setting\nwait 1\ndump\n";

TEST(HowToScenario, ThePageOpensFromSettingsAndItsCrossOrEscapeGoesBack) {
    const std::vector<json> d = Play(std::string(kPlayer) +
                                     "press howto\nwait 1\ndump\n"
                                     "press close-howto\nwait 0.5\ndump\n"
                                     "press howto\nwait 1\nkey escape\nwait 0.5\ndump\n");
    ASSERT_EQ(d.size(), 4u);
    EXPECT_EQ(d[0]["panels"], json::array({"setting"}));
    EXPECT_EQ(d[1]["panels"], json::array({"setting", "howto"}));
    EXPECT_TRUE(d[1]["popupShowing"]);
    for (int lesson = 1; lesson <= 5; ++lesson) {
        const std::string name = "lesson " + std::to_string(lesson);
        EXPECT_EQ(d[1]["buttons"][name]["interactable"], true) << name;
    }
    EXPECT_EQ(d[1]["buttons"]["end-lesson"]["shown"], false) << "no lesson is being played";
    EXPECT_EQ(d[2]["panels"], json::array({"setting"})) << "its cross goes back to settings";
    EXPECT_EQ(d[2]["buttons"]["howto"]["interactable"], true);
    EXPECT_EQ(d[3]["panels"], json::array({"setting"})) << "Escape closes the page first";
}

// The hint lesson, won by its hint presses: free hints, no coins, no save.
TEST(HowToScenario, AWonLessonGivesThePlayersLevelBackWithNothingSavedChanged) {
    // Seven moves, each pressed once the last one's birds have all landed
    // or flown off (a press meanwhile is refused).
    std::string hints;
    for (int i = 0; i < 7; ++i) hints += "press hint\nwait 4\n";
    const std::vector<json> d =
        Play(std::string(kPlayer) + "press howto\nwait 1\npress lesson 5\nwait 4\ndump\n" + hints +
             "wait 3\ndump\n");
    ASSERT_EQ(d.size(), 3u);
    const json& before = d[0];
    const json& lesson = d[1];
    const json& after = d[2];
    EXPECT_EQ(lesson["panels"], json::array()) << "both panels go for the lesson";
    EXPECT_EQ(lesson["level"], 5);
    EXPECT_EQ(lesson["label"], "LESSON 5");
    EXPECT_EQ(lesson["hand"], "hint") << "the lesson's hand, as the first time";
    EXPECT_EQ(lesson["prefs"], before["prefs"]) << "starting a lesson saves nothing";

    EXPECT_EQ(after["level"], 12);
    EXPECT_EQ(after["label"], "LEVEL 12");
    EXPECT_EQ(after["map"], before["map"]) << "the player's own board, from its start";
    EXPECT_EQ(after["panels"], json::array()) << "no victory panel for a lesson";
    EXPECT_EQ(after["wallet"], 77);
    EXPECT_EQ(after["prefs"], before["prefs"]) << "nothing saved changed";
    EXPECT_NE(after["messages"].dump().find("Lesson 5 done!"), std::string::npos)
        << after["messages"];
    EXPECT_FALSE(Logged(after["events"], "WIN_LEVEL_005"));
    EXPECT_FALSE(Logged(lesson["events"], "PLAY_LEVEL_005")) << "a lesson is no new level";
}

// Left from the page, half played: the way back names the player's level.
TEST(HowToScenario, ALessonLeftHalfPlayedGoesBackToThePlayersLevel) {
    const std::vector<json> d =
        Play(std::string(kPlayer) +
             "press howto\nwait 1\npress lesson 3\nwait 4\n"
             "tap-bough 0\ntap-bough 3\nwait 2\npress reload\nwait 3\ndump\n"
             "press setting\nwait 1\npress howto\nwait 1\ndump\n"
             "press end-lesson\nwait 3\ndump\n");
    ASSERT_EQ(d.size(), 4u);
    EXPECT_EQ(d[1]["label"], "LESSON 3") << "a restart keeps the lesson";
    EXPECT_EQ(d[1]["steps"], json::array());
    EXPECT_EQ(d[2]["buttons"]["end-lesson"]["interactable"], true);
    EXPECT_EQ(d[3]["panels"], json::array());
    EXPECT_EQ(d[3]["level"], 12);
    EXPECT_EQ(d[3]["label"], "LEVEL 12");
    EXPECT_EQ(d[3]["map"], d[0]["map"]);
    EXPECT_EQ(d[3]["prefs"]["current_level"], 12);
}

}  // namespace
}  // namespace app
