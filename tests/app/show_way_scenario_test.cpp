// "Show me the way" through the script language on the shipped levels: the
// settings switch saves "show_way" and logs its event, and the dump's
// hintPlan is the move a hint press then makes, the scan's with the option
// off and the shortest win's with it on.

#include <gtest/gtest.h>

#include "headless_fixture.h"

namespace app {
namespace {

using nlohmann::json;

// On level 7's first board the scan's first move is 0 -> 3, and a shortest
// win starts 2 -> 3.
constexpr const char* kLevelSeven =
    "clock 2026-12-23 09:00:00\npref-int current_level 7\npref-int hint 3\n"
    "pref-string FirstOpen Done\nstart\nwait 6\n";

std::vector<json> Play(const std::string& script) {
    HeadlessOptions options;
    options.size = {540, 1080};
    const testing::RunResult r = testing::RunText(script, options);
    EXPECT_EQ(r.status, 0) << r.err;
    return r.Dumps();
}

json Move(int src, int des) {
    return {{"src", src}, {"des", des}};
}

TEST(ShowWayScenario, TheSwitchTurnsTheHintToTheShortestWinAndTheDumpShowsItsMove) {
    const std::vector<json> d = Play(std::string(kLevelSeven) +
                                     "dump\n"
                                     "press setting\nwait 0.5\npress switch showway\ndump\n"
                                     "press close-setting\nwait 0.5\ndump\n"
                                     "press hint\nwait 0.3\ndump\nwait 3\ndump\n"
                                     "press setting\nwait 0.5\npress switch showway\ndump\n");
    ASSERT_EQ(d.size(), 6u);
    EXPECT_EQ(d[0]["hintPlan"], Move(0, 3)) << "off: the move scan's move";
    EXPECT_FALSE(d[0]["prefs"].contains("show_way")) << "off while absent";

    EXPECT_EQ(d[1]["prefs"]["show_way"], 1);
    EXPECT_EQ(d[1]["events"].back()["name"], "BTN_SHOW_WAY_ON");
    EXPECT_EQ(d[1]["buttons"]["switch showway"]["interactable"], true);
    EXPECT_EQ(d[2]["hintPlan"], Move(2, 3)) << "on: the first move of a shortest win";

    EXPECT_EQ(d[3]["steps"], json::array()) << "the move is drawn before it plays";
    EXPECT_EQ(d[3]["lit"], json::array({3}));
    EXPECT_EQ(d[3]["buttons"]["hint"]["interactable"], false);
    ASSERT_EQ(d[4]["steps"].size(), 1u);
    EXPECT_EQ(d[4]["steps"][0]["src"], 2);
    EXPECT_EQ(d[4]["steps"][0]["des"], 3);
    EXPECT_EQ(d[4]["prefs"]["hint"], 2);
    EXPECT_FALSE(d[4]["hintPlan"].is_null()) << "the plan goes on from the board it led to";

    EXPECT_EQ(d[5]["prefs"]["show_way"], 0);
    EXPECT_EQ(d[5]["events"].back()["name"], "BTN_SHOW_WAY_OFF");
}

}  // namespace
}  // namespace app
