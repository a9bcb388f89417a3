#include "app/script_runner.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "app/headless_host.h"
#include "headless_fixture.h"
#include "platform/store/sqlite_preference_store.h"

namespace app {
namespace {

using testing::RunText;
using testing::ScratchFolder;

const std::vector<std::string> kDumpKeys = {
    "scene",    "time",          "progress",   "level",    "label",         "map",
    "numBough", "numBoughToWin", "isAddBough", "steps",    "numBirdFlying", "selected",
    "awaiting", "birds",         "lit",        "hintPlan", "panels",        "popupShowing",
    "buttons",  "hand",          "wallet",     "prefs",    "theme",         "skin",
    "music",    "rolls",         "gift",       "ad",       "banner",        "events",
    "sounds",   "messages",      "vibrations", "urls",     "revenue",       "boughRects"};

// Keeps the preferences in a subfolder of the scratch folder, so that runs given the same folder
// see each other's saved values. The folder must outlive those runs.
HeadlessOptions WithDataDir(const ScratchFolder& folder) {
    HeadlessOptions o = testing::SmallGame();
    o.dataDir = folder.path() / "data";
    return o;
}

// Each script has good lines before the bad one, so a runner that carried lines out as it read
// them would leave a dump or a saved value behind. Comments and blank lines count in the line
// number: in the third case the bad line is the fourth, after a note and an empty line.
TEST(ScriptRefusal, ABadLineRefusesTheWholeScriptBeforeAnythingRuns) {
    struct Case {
        std::string script;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"pref-int current_gold 99\nstart\nfly away\n", "error: line 3: unknown command 'fly'"},
        {"pref-int current_gold 99\ndump\nwait\n",
         "error: line 3: wrong argument count for 'wait' (usage: wait SECONDS)"},
        {"pref-int current_gold 99\n# note\n\npref-int hint 1x\n",
         "error: line 4: malformed number '1x'"},
        {"pref-string current_date today\nstart\nstart\n",
         "error: line 3: 'start' may appear only once"},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so that a store opened by one case cannot be mistaken for
        // the work of another.
        ScratchFolder folder;
        const testing::RunResult r = RunText(c.script, WithDataDir(folder));
        EXPECT_EQ(r.status, kScriptRefused) << c.script;
        EXPECT_EQ(r.err, c.error + "\n");
        EXPECT_EQ(r.out, "") << "a dump before the bad line ran";
        // The store was never opened, so the write before the bad line is nowhere.
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "data" / "prefs.db")) << c.script;
    }
}

// Neither script has a start line, so preferences must be written and read back without the game
// running. The second run can know the values only from the data folder.
TEST(ScriptRun, PreferencesWrittenByAScriptAreSavedInTheDataFolder) {
    ScratchFolder folder;
    ASSERT_EQ(RunText("pref-int current_gold 120\npref-string current_date 2026/12/23\n",
                      WithDataDir(folder))
                  .status,
              kScriptRan);
    const testing::RunResult again = RunText("dump\n", WithDataDir(folder));
    ASSERT_EQ(again.status, kScriptRan) << again.err;
    const nlohmann::json dump = again.Dumps().at(0);
    EXPECT_EQ(dump["wallet"], 120);
    EXPECT_EQ(dump["prefs"]["current_date"], "2026/12/23");
}

TEST(ScriptRun, WithoutADataFolderEachRunStartsFreshAndLeavesNothing) {
    const testing::RunResult first = RunText("pref-int current_gold 7\ndump\n");
    ASSERT_EQ(first.status, kScriptRan) << first.err;
    EXPECT_EQ(first.Dumps().at(0)["wallet"], 7);
    const testing::RunResult second = RunText("dump\n");
    EXPECT_EQ(second.Dumps().at(0)["wallet"], 0);
    EXPECT_EQ(second.Dumps().at(0)["prefs"], nlohmann::json::object());
}

TEST(ScriptRun, ABrokenLevelDocumentStopsTheRunWithTheReason) {
    ScratchFolder folder;
    struct Case {
        std::string name;
        std::string text;  // empty: the file is missing
    };
    for (const Case& c : {Case{"notjson.json", "{\"levels\": [ {\"no\": 1, "},
                          Case{"nolevels.json", "{\"stages\": []}"}, Case{"missing.json", ""}}) {
        HeadlessOptions o = WithDataDir(folder);
        // For the missing file only the path is built and nothing is written. The script is the
        // same well-formed one each time, so the run has to fail while it is carried out and not
        // be refused beforehand.
        o.levels = c.text.empty() ? folder.path() / c.name : folder.Write(c.name, c.text);
        const testing::RunResult r = RunText("pref-int current_gold 5\nstart\nwait 1\ndump\n", o);
        EXPECT_EQ(r.status, kRunFailed) << c.name;
        EXPECT_NE(r.err.find("error: "), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.name), std::string::npos) << "the message names the file: " << r.err;
        EXPECT_EQ(r.out, "");
    }
}

// The first dump is made before there is a scene. Keys with nothing to tell must then be present
// with a null or empty value and not left out, so that a reader of dumps can rely on them.
TEST(ScriptDump, HasEveryKeyBeforeAndAfterStart) {
    const testing::RunResult r = RunText("dump\nstart\nwait 0.5\ndump\n");
    ASSERT_EQ(r.status, kScriptRan) << r.err;
    const std::vector<nlohmann::json> dumps = r.Dumps();
    ASSERT_EQ(dumps.size(), 2u);
    for (const nlohmann::json& d : dumps) {
        std::set<std::string> keys;
        for (const auto& [key, value] : d.items()) keys.insert(key);
        EXPECT_EQ(keys, std::set<std::string>(kDumpKeys.begin(), kDumpKeys.end()));
    }
    EXPECT_TRUE(dumps[0]["time"].is_null()) << "no time before start";
    EXPECT_DOUBLE_EQ(dumps[1]["time"].get<double>(), 0.5);
    EXPECT_FALSE(dumps[1]["scene"].is_null());
}

TEST(ScriptRun, ScreenshotWritesAPngOrFailsTheRun) {
    ScratchFolder folder;
    // The space in the name checks that the command takes the rest of its line as the path and
    // does not split it into arguments.
    const std::filesystem::path shot = folder.path() / "frame one.png";
    HeadlessOptions o = testing::SmallGame();
    o.size = {270, 540};
    const testing::RunResult r = RunText("start\nwait 0.2\nscreenshot " + shot.string() + "\n", o);
    ASSERT_EQ(r.status, kScriptRan) << r.err;
    std::ifstream png(shot, std::ios::binary);
    char magic[8] = {};
    png.read(magic, 8);
    // A PNG file begins with a byte that is not text, followed by the letters PNG, so the
    // comparison skips one byte and takes three.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");

    const std::filesystem::path nowhere = folder.path() / "no such folder" / "x.png";
    // The path is well formed as an argument, so this is a failed run and not a refused script.
    // The dump after it must not appear, since a run stops at its first failure.
    const testing::RunResult bad = RunText("screenshot " + nowhere.string() + "\ndump\n", o);
    EXPECT_EQ(bad.status, kRunFailed);
    EXPECT_NE(bad.err.find("error: line 1: "), std::string::npos) << bad.err;
    EXPECT_EQ(bad.out, "") << "the run stopped at the failed screenshot";
}

// So soon after the start these controls are not there yet. A press that finds nothing leaves a
// note with its line number, and the run goes on to the end with the normal status.
TEST(ScriptRun, PressesOnControlsThatAreNotThereDoNothingButSaySo) {
    const testing::RunResult r = RunText("start\nwait 0.1\npress setting\npress star 3\ndump\n");
    ASSERT_EQ(r.status, kScriptRan) << r.err;
    EXPECT_NE(r.err.find("note: line 3: "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("note: line 4: "), std::string::npos) << r.err;
}

// Random scripts of well-formed lines with random arguments: the runner must
// never crash, and ends with 0 (ran) or 2 (refused).
std::string RandomLine(std::mt19937& rng) {
    auto pick = [&](std::initializer_list<const char*> xs) {
        return std::string(
            *(xs.begin() + std::uniform_int_distribution<std::size_t>(0, xs.size() - 1)(rng)));
    };
    auto num = [&](int lo, int hi) {
        return std::to_string(std::uniform_int_distribution<int>(lo, hi)(rng));
    };
    switch (std::uniform_int_distribution<int>(0, 15)(rng)) {
        case 0:
            // Negative numbers and the unknown key x are meant to get through: any whole number is
            // valid in a script, so the game has to cope with such saved values.
            return "pref-int " + pick({"current_level", "current_gold", "hint", "undo", "x"}) +
                   " " + num(-5, 2000);
        case 1:
            return "pref-string " + pick({"current_date", "lastday_aoa", "k"}) + " " +
                   pick({"2026/12/23", "\xff\xfe", "a b  c", "23/12/26"});
        case 2:
            // The parts are drawn separately, so days that do not exist, such as 31 February, come
            // up as well as 29 February in and out of leap years.
            return "clock 20" + num(10, 40) + "-" + pick({"01", "02", "12"}) + "-" +
                   pick({"01", "28", "29", "31"}) + " " + pick({"00", "12", "23"}) + ":" +
                   pick({"00", "59"}) + ":" + pick({"00", "59"});
        case 3:
            return "network " + pick({"on", "off"});
        case 4:
            return "fill " + pick({"interstitial", "rewarded", "banner", "appopen"}) + " " +
                   pick({"on", "off"});
        case 5:
            return "wait " + pick({"0", "0.016", "0.1", "0.3"});
        case 6:
            // The range goes past both ends of the board on purpose, to reach boughs that do not
            // exist.
            return "tap-bough " + num(-3, 14);
        case 7:
            return "tap " + num(-2000, 3000) + " " + num(-2000, 5000);
        case 8:
            return "press " + pick({"undo", "hint", "addbough", "reload", "next", "goldbar", "gift",
                                    "shop", "close-victory", "hideui"});
        case 9: {
            // All five texts are built before one is picked, so this case draws the same number of
            // random values whichever is chosen.
            const std::string choices[] = {"star " + num(1, 5), "switch music", "switch darktheme",
                                           "buy " + num(0, 1) + " " + num(0, 30),
                                           "select " + num(0, 1) + " " + num(0, 30)};
            return "press " + choices[std::uniform_int_distribution<int>(0, 4)(rng)];
        }
        case 10:
            return "type-level " + num(-10, 5000);
        case 11:
            return pick({"ad-watch", "ad-close", "ad-fail"});
        case 12:
            return pick({"pause", "resume"});
        case 13:
            return "start";  // a second one is refused, which is fine
        case 14:
            // Each of these makes its whole script refused, which keeps both outcomes coming up in
            // the fuzz test.
            return pick({"star 9", "wait -1", "tap 1", "fill video on"});  // refused
        default:
            return "dump";
    }
}

TEST(ScriptFuzz, RandomScriptsNeverCrashTheRunner) {
    // The fixed seed gives the same scripts on every run with one standard library. Another
    // library may draw different values from the same seed, so a failure prints the script itself.
    std::mt19937 rng(20261223);
    // One data folder for all: each script meets what the earlier ones saved.
    ScratchFolder folder;
    const HeadlessOptions options = WithDataDir(folder);
    int refused = 0;
    for (int i = 0; i < 200; ++i) {
        std::string script;
        const int lines = std::uniform_int_distribution<int>(1, 8)(rng);
        for (int k = 0; k < lines; ++k) script += RandomLine(rng) + "\n";
        const testing::RunResult r = RunText(script, options);
        // A failed run counts as an error here too, not just a crash: no line made by RandomLine
        // gives a reason for one.
        ASSERT_TRUE(r.status == kScriptRan || r.status == kScriptRefused)
            << "status " << r.status << " for:\n"
            << script << r.err;
        if (r.status == kScriptRefused) {
            ++refused;
            EXPECT_EQ(r.out, "") << script;
        } else {
            for (const nlohmann::json& d : r.Dumps()) EXPECT_TRUE(d.contains("scene"));
        }
    }
    // Both outcomes were exercised.
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, 200);
}

}  // namespace
}  // namespace app
