// Operations that change the board while the player is mid-way (a selection
// standing, a restart's wait, a board of another size), and saved values at
// their edges, played through the headless runner on the game's own scenes.

#include <gtest/gtest.h>

#include <limits>

#include "headless_fixture.h"

namespace app {
namespace {

using nlohmann::json;

// No app-open advert covering the first seconds of play.
constexpr const char* kStart = "clock 2026-12-23 09:00:00\nfill appopen off\n";

testing::RunResult RunShipped(const std::string& script) {
    HeadlessOptions o;
    o.size = {540, 1080};
    o.seed = 1;
    return testing::RunText(kStart + script, o);
}

// Birds per colour on the board, four per completion marker.
std::map<int, int> Colours(const json& dump) {
    std::map<int, int> counted;
    for (const json& row : dump["map"]) {
        for (const json& code : row) {
            if (code.get<int>() >= 0) ++counted[code.get<int>()];
        }
    }
    for (const json& step : dump["steps"]) {
        if (step.contains("done")) counted[step["done"].get<int>()] += 4;
    }
    return counted;
}

// What every dump of a settled board must show: rows filled from perch 0,
// the birds seated as the map says, and each colour's birds all accounted for
// (four per completion marker).
void ExpectSoundBoard(const json& dump, const std::map<int, int>& colours) {
    ASSERT_EQ(dump["numBirdFlying"], 0) << "the board has not settled";
    const json& map = dump["map"];
    for (std::size_t row = 0; row < map.size(); ++row) {
        bool gap = false;
        for (const json& code : map[row]) {
            EXPECT_FALSE(gap && code.get<int>() >= 0)
                << "bough " << row << " has a bird above an empty perch: " << map[row];
            gap = gap || code.get<int>() < 0;
        }
        if (!dump["birds"][row].is_null()) {
            EXPECT_EQ(dump["birds"][row], map[row]) << "bough " << row << " draws other birds";
        }
    }
    EXPECT_EQ(Colours(dump), colours);
}

class BoardChange : public ::testing::Test {};

// Level 4 of the shipped collection: bough 0 holds [0,0,1,1], bough 3 is empty.
const std::map<int, int> kLevelFourColours = {{0, 4}, {1, 4}, {2, 4}};

// The selection measured its top run on the board before the change; a tap
// after the change must not move birds that are no longer there.
TEST_F(BoardChange, AnOperationUnderASelectionReleasesIt) {
    const struct {
        const char* name;
        const char* script;
    } cases[] = {
        {"undo", "tap-bough 0\ntap-bough 3\nwait 2\ntap-bough 0\npress undo\n"},
        {"hint", "tap-bough 1\npress hint\n"},
        {"extra bough", "tap-bough 0\npress addbough\n"},
        // the undo's birds are still flying home: bough 0 cannot be picked up
        {"undo's flight", "tap-bough 0\ntap-bough 3\nwait 2\npress undo\ntap-bough 0\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int level = std::string(c.name) == "hint" ? 6 : 4;
        const testing::RunResult r =
            RunShipped("pref-int current_level " + std::to_string(level) + "\nstart\nwait 6\n" +
                       c.script + "dump\ntap-bough 3\nwait 3\ndump\n");
        ASSERT_EQ(r.status, 0) << r.err;
        const std::vector<json> dumps = r.Dumps();
        ASSERT_EQ(dumps.size(), 2u);
        EXPECT_TRUE(dumps[0]["selected"].is_null()) << "the selection outlived the change";
        ExpectSoundBoard(dumps[1], Colours(dumps[0]));
    }
}

// A bough that birds are still flying to cannot be picked up, not even by
// moving the selection to it: its run would complete and leave the board
// under the selection.
TEST_F(BoardChange, ABoughAwaitingBirdsTakesNoSelection) {
    testing::ScratchFolder folder;
    HeadlessOptions o;
    o.size = {540, 1080};
    o.levels = folder.Write("levels.json", R"({"levels": [{"no": 7, "map": [
        {"values": [0]}, {"values": [0, 0, 0]}, {"values": [1, 1, 1]}, {"values": [1]},
        {"values": []}]}]})");
    const testing::RunResult r = testing::RunText(
        std::string(kStart) +
            "pref-int current_level 7\nstart\nwait 6\ndump\n"
            // three birds launch 35 ms apart: the tap on bough 0 comes before the last
            "tap-bough 1\ntap-bough 0\ntap-bough 2\ntap-bough 0\nwait 2\ndump\n"
            "tap-bough 4\nwait 2\ndump\n",
        o);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<json> dumps = r.Dumps();
    ASSERT_EQ(dumps.size(), 3u);
    ASSERT_EQ(dumps[1]["steps"].back(), (json{{"done", 0}}));
    EXPECT_EQ(dumps[1]["selected"], 2) << "the selection moved to the completing bough";
    EXPECT_EQ(dumps[2]["map"][4], json::array({1, 1, 1, -1}));
    ExpectSoundBoard(dumps[2], Colours(dumps[0]));
}

// During the 0.5 s before a restart rebuilds, nothing may start; the rebuilt
// board carries nothing of a move's flights or looks.
TEST_F(BoardChange, ARestartsWaitStartsNothingAndTheRebuildKeepsNothing) {
    const testing::RunResult r = RunShipped(
        "pref-int current_level 4\nstart\nwait 6\ndump\n"
        "press reload\nwait 0.4\ndump\ntap-bough 0\ntap-bough 3\npress undo\nwait 3\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<json> dumps = r.Dumps();
    ASSERT_EQ(dumps.size(), 3u);
    const json& start = dumps[0];
    const json& waiting = dumps[1];
    for (const char* booster : {"undo", "hint", "addbough", "reload"}) {
        EXPECT_EQ(waiting["buttons"][booster]["interactable"], false) << booster;
    }
    const json& rebuilt = dumps[2];
    EXPECT_EQ(rebuilt["steps"], json::array()) << "a move started during the wait";
    EXPECT_EQ(rebuilt["map"], start["map"]);
    EXPECT_TRUE(rebuilt["selected"].is_null());
    EXPECT_EQ(rebuilt["lit"], json::array()) << "the destination's look outlived its board";
    EXPECT_EQ(rebuilt["buttons"]["reload"]["interactable"], true);
    ExpectSoundBoard(rebuilt, kLevelFourColours);
}

// The extra-bough rule must read the bough count of the board being built,
// not the one before it.
TEST_F(BoardChange, TheExtraBoughIsOfferedOnASmallerBoardAfterAFullOne) {
    testing::ScratchFolder folder;
    std::string twelve = R"({"values": [0, 0, 0]}, {"values": [0]})";
    for (int i = 0; i < 10; ++i) twelve += R"(, {"values": []})";
    HeadlessOptions o;
    o.size = {540, 1080};
    o.levels = folder.Write(
        "levels.json",
        R"({"levels": [{"no": 7, "map": [)" + twelve +
            R"(]}, {"no": 8, "map": [{"values": [1, 1, 1]}, {"values": [1]}, {"values": []}]}]})");
    const testing::RunResult full = testing::RunText(
        std::string(kStart) +
            "pref-int current_level 7\nstart\nwait 6\ndump\ntap-bough 1\ntap-bough 0\nwait 8\n"
            "press next\nwait 2\ndump\n",
        o);
    ASSERT_EQ(full.status, 0) << full.err;
    std::vector<json> dumps = full.Dumps();
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["buttons"]["addbough"]["interactable"], false) << "no slot on a full board";
    ASSERT_EQ(dumps[1]["level"], 8);
    EXPECT_EQ(dumps[1]["buttons"]["addbough"]["interactable"], true);

    // Level 173 of the shipped collection has eleven boughs: the extra one
    // makes twelve, and a restart brings back eleven.
    const testing::RunResult eleven = RunShipped(
        "pref-int current_level 173\nstart\nwait 6\npress addbough\nwait 1\nad-watch\nwait "
        "1\ndump\n"
        "press reload\nwait 3\ndump\n");
    ASSERT_EQ(eleven.status, 0) << eleven.err;
    dumps = eleven.Dumps();
    ASSERT_EQ(dumps.size(), 2u);
    ASSERT_EQ(dumps[0]["numBough"], 12);
    EXPECT_EQ(dumps[0]["buttons"]["addbough"]["interactable"], false);
    ASSERT_EQ(dumps[1]["numBough"], 11);
    EXPECT_EQ(dumps[1]["buttons"]["addbough"]["interactable"], true);
}

// A store near the int32 limits, or holding a level below the first, must
// neither wrap nor strand the player.
TEST_F(BoardChange, SavedValuesAtTheirEdgesNeitherWrapNorStrand) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    const testing::RunResult rich = testing::RunText(
        std::string(kStart) + "pref-int current_gold " + std::to_string(kMax - 5) +
        "\nstart\nwait 6\ntap-bough 1\ntap-bough 2\nwait 3\ntap-bough 1\ntap-bough 0\nwait 8\n"
        "dump\n");
    ASSERT_EQ(rich.status, 0) << rich.err;
    ASSERT_EQ(rich.Dumps().size(), 1u);
    EXPECT_EQ(rich.Dumps()[0]["wallet"], kMax) << "the win's reward wrapped the wallet";

    for (const std::int32_t saved : {0, -5, std::numeric_limits<std::int32_t>::min()}) {
        SCOPED_TRACE(saved);
        const testing::RunResult r = testing::RunText(
            std::string(kStart) + "pref-int current_level " + std::to_string(saved) +
            "\nstart\nwait 6\ndump\ntap-bough 1\ntap-bough 2\nwait 3\ndump\n");
        ASSERT_EQ(r.status, 0) << r.err;
        const std::vector<json> dumps = r.Dumps();
        ASSERT_EQ(dumps.size(), 2u);
        EXPECT_EQ(dumps[0]["level"], 1);
        EXPECT_EQ(dumps[0]["label"], "LEVEL 1");
        EXPECT_EQ(dumps[1]["steps"].size(), 2u) << "the first level must be playable";
    }

    // The last level there can be: the win stays on it, and the rating
    // schedule's sums hold (the sanitizer build reports a wrap). Past the
    // document's end it plays the board of its level 3, won in eight moves.
    const testing::RunResult last =
        testing::RunText(std::string(kStart) + "pref-int current_level " + std::to_string(kMax) +
                         "\nstart\nwait 6\n"
                         "tap-bough 0\ntap-bough 2\nwait 2\ntap-bough 1\ntap-bough 3\nwait 2\n"
                         "tap-bough 0\ntap-bough 3\nwait 2\ntap-bough 1\ntap-bough 2\nwait 2\n"
                         "tap-bough 0\ntap-bough 2\nwait 2\ntap-bough 1\ntap-bough 3\nwait 2\n"
                         "tap-bough 0\ntap-bough 3\nwait 2\ntap-bough 1\ntap-bough 2\nwait 8\n"
                         "dump\n");
    ASSERT_EQ(last.status, 0) << last.err;
    ASSERT_EQ(last.Dumps().size(), 1u);
    EXPECT_EQ(last.Dumps()[0]["panels"].size(), 1u) << "the victory or the rating panel";
    EXPECT_EQ(last.Dumps()[0]["prefs"]["current_level"], kMax);
}

}  // namespace
}  // namespace app
