// The soak's own promises: the checks see a broken board, and a reported
// episode replays in the game binary to the state the soak saw.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <variant>

#include <nlohmann/json.hpp>

#include "app/game_process.h"
#include "app/headless_host.h"
#include "app/script.h"
#include "app/script_runner.h"
#include "engine/preference_store.h"
#include "model/level_refs.h"
#include "play/bird_controller.h"
#include "play/game_manager.h"
#include "play/load_level.h"
#include "soak/board_invariants.h"
#include "soak/monkey.h"
#include "state/preference_keys.h"
#include "support/class_wide_state.h"
#include "support/temp_folder.h"

namespace soak {
namespace {

// A failed ASSERT in here returns from Play only; the calling test is marked as failed but carries
// on with its next statement.
void Play(app::HeadlessHost& host, const std::string& script) {
    const app::ParseResult parsed = app::ParseScript(script);
    ASSERT_TRUE(std::holds_alternative<std::vector<app::Command>>(parsed));
    std::ostringstream out, err;
    ASSERT_TRUE(app::RunCommands(host, std::get<std::vector<app::Command>>(parsed), out, err));
}

// Each way the board or the wallet can break, made by hand on a settled
// level 4 ([0,0,1,1] on bough 0, bough 3 empty), must be reported.
TEST(SoakChecks, EachBrokenInvariantIsReported) {
    const struct {
        const char* name;
        void (*breakIt)(app::HeadlessHost&);
        const char* reported;
    } cases[] = {
        {"gap in a row", [](app::HeadlessHost&) { model::LevelRefs::map[0][1] = -1; }, "gap"},
        {"a bird changes colour", [](app::HeadlessHost&) { model::LevelRefs::map[0][3] = 0; },
         "birds per colour"},
        {"the map moves without its birds",
         [](app::HeadlessHost&) {
             model::LevelRefs::map[3][0] = model::LevelRefs::map[0][3];
             model::LevelRefs::map[0][3] = -1;
         },
         "draws"},
        {"flying count below zero",
         [](app::HeadlessHost&) { play::BirdController::numBirdFlying = -1; }, "numBirdFlying"},
        {"wallet below zero",
         [](app::HeadlessHost& host) { host.store().SetInt("current_gold", -1); }, "wallet is"},
        {"coins from nowhere",
         [](app::HeadlessHost& host) { host.store().SetInt("current_gold", 7); }, "no coin source"},
        {"a stale selection",
         [](app::HeadlessHost&) {
             model::LevelRefs::map[0][3] = -1;
             model::LevelRefs::map[3][0] = 1;
         },
         "stale"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::ResetGame();
        app::HeadlessOptions options = EpisodeOptions(1);
        app::HeadlessHost host(options, PLUMORA_ASSET_DIR);
        std::string error;
        ASSERT_TRUE(host.RegisterGame(error)) << error;
        BoardInvariants check;
        std::string broken;
        host.afterFrame = [&] {
            if (broken.empty()) broken = check.AfterFrame(host.store());
        };
        Play(host,
             "clock 2026-12-23 09:00:00\nfill appopen off\npref-int current_level 4\n"
             "start\nwait 6\n");
        ASSERT_EQ(broken, "") << "a sound board was reported";
        if (std::string(c.reported) == "stale") Play(host, "tap-bough 0\n");
        c.breakIt(host);
        Play(host, "wait 0.1\n");
        EXPECT_NE(broken.find(c.reported), std::string::npos) << "reported: " << broken;
        play::BirdController::numBirdFlying = 0;
    }
}

// What the game itself does to the wallet within one frame is no breach: a
// payout held at the wallet's limit, a purchase with the gift's coins landing
// in the same frame. Anything else is.
TEST(SoakChecks, TheWalletsOwnMovesInOneFrameAreNoBreach) {
    const struct {
        const char* name;
        std::int32_t before, after;
        std::int32_t itemPrice;  // an item bought in the frame; 0: none
        bool breach;
    } cases[] = {
        {"a win held at the limit", state::kStoredMax - 7, state::kStoredMax, 0, false},
        {"a purchase and the gift's 150", 2000, 1150, 1000, false},
        {"a purchase and 7 coins from nowhere", 2000, 1007, 1000, true},
        {"the limit reached from far below", state::kStoredMax - 500, state::kStoredMax, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::MemoryPreferenceStore store;
        BoardInvariants check;
        store.SetInt("current_gold", c.before);
        ASSERT_EQ(check.AfterFrame(store), "");
        if (c.itemPrice > 0) store.SetInt(state::ItemKey(1, 4), c.itemPrice);
        store.SetInt("current_gold", c.after);
        EXPECT_EQ(check.AfterFrame(store).empty(), !c.breach);
    }
}

// Episodes start from saved states of every kind the game keeps, drawn from
// the shipped shop rows and levels.
TEST(SoakOpenings, SavedStatesCoverEveryKindOfKey) {
    const SavedStateChoices& choices = ChoicesFor(PLUMORA_ASSET_DIR);
    ASSERT_FALSE(choices.shopRows.empty());
    ASSERT_FALSE(choices.twelveBoughLevels.empty());
    ASSERT_FALSE(choices.roomyLevels.empty());
    std::set<std::string> seen;
    auto level = [&](int no) {
        if (no <= play::kLessonLevels) return "a lesson";
        if (std::count(choices.twelveBoughLevels.begin(), choices.twelveBoughLevels.end(), no))
            return "twelve boughs";
        return no > choices.lastLevel ? "past the document" : "room for the extra bough";
    };
    for (int episode = 0; episode < 200; ++episode) {
        MonkeyEvents monkey(EpisodeSeed(1, episode), choices);
        for (const std::string& line : monkey.Opening()) {
            std::istringstream words(line);
            std::string command, key, value;
            words >> command >> key >> value;
            if (command != "pref-int") continue;
            const long long n = std::stoll(value);
            if (key == "current_level") seen.insert(level(static_cast<int>(n)));
            if (key == "current_bough_type" && n != 0) seen.insert("a skin in use");
            if (key == "current_theme_type" && n != 0) seen.insert("a theme in use");
            if (key == "noAds" && n == 1) seen.insert("ad-free");
            if (key == "num_gift" && n > 0) seen.insert("gifts taken");
            if ((key == "hint" || key == "undo") && n <= 3) seen.insert("boosters 0-3");
            if (key == "current_gold" && n < 40) seen.insert("wallet near 0");
            if (key == "current_gold" && n > state::kStoredMax - 200)
                seen.insert("wallet near max");
        }
    }
    for (const char* kind :
         {"a lesson", "twelve boughs", "past the document", "room for the extra bough",
          "a skin in use", "a theme in use", "ad-free", "gifts taken", "boosters 0-3",
          "wallet near 0", "wallet near max"}) {
        EXPECT_TRUE(seen.count(kind)) << kind;
    }
}

// The report's promise: the episode's lines, run by `plumora --headless`
// with the episode's seed, reach the very state the soak saw, also when the
// episode is not the first the soak's process played (a fresh process starts
// from none of an earlier episode's class-wide state: here the gift roll's
// last amount, which episode 1 of seed 7 is paid).
TEST(SoakReplay, AnEpisodeReplaysInTheGameBinaryToTheSameState) {
    struct Case {
        int episode;
        int events;
        int playedBefore;  // episodes the process plays first, each in full
    };
    for (const Case c : {Case{3, 400, 0}, Case{1, 1000, 1}}) {
        SCOPED_TRACE("episode " + std::to_string(c.episode));
        const app::testing::ScratchFolder folder;
        for (int e = 0; e < c.playedBefore; ++e)
            RunEpisode(EpisodeSeed(7, e), 1000, PLUMORA_ASSET_DIR, folder.path());
        const std::uint64_t seed = EpisodeSeed(7, c.episode);
        const EpisodeRun run = RunEpisode(seed, c.events, PLUMORA_ASSET_DIR, folder.path());
        ASSERT_EQ(run.breach, "") << run.report;
        std::string script;
        for (const std::string& line : run.script) script += line + "\n";
        const std::filesystem::path file = folder.Write("episode.txt", script + "dump\n");
        const app::testing::RunResult replay =
            app::testing::RunGame(folder, {"--headless", "--seed", std::to_string(seed), "--size",
                                           "540x1080", "--script", file.string()});
        ASSERT_EQ(replay.status, 0) << replay.err;
        const nlohmann::json replayed = nlohmann::json::parse(replay.out);
        const nlohmann::json seen = nlohmann::json::parse(run.dump);
        ASSERT_EQ(seen["scene"], "GamePlay");
        for (const auto& [key, value] : seen.items()) {
            EXPECT_EQ(replayed[key], value) << "the replay differs in '" << key << "'";
        }
    }
}

// Each breach the soak once found is kept as its replay script; every check
// must hold through each of them now.
TEST(SoakRegressions, EveryKeptBreachScriptHoldsEveryCheck) {
    const std::filesystem::path folder =
        std::filesystem::path(PLUMORA_SOURCE_DIR) / "tests" / "soak" / "regressions";
    int scripts = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".txt") continue;
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        const std::string script = text.str();
        // The first match is in the replay header that Report writes, and 7 is the length of
        // "--seed ". stoull stops at the first character that is not a digit, so "7000024 --size"
        // gives 7000024.
        const std::size_t at = script.find("--seed ");
        ASSERT_NE(at, std::string::npos) << "the header names no seed";
        const std::uint64_t seed = std::stoull(script.substr(at + 7));
        // A replay that breaks writes its own script, which must not land among the kept ones this
        // loop is listing.
        const test_support::TempFolder reports;
        const auto report = ReplayChecked(script, seed, PLUMORA_ASSET_DIR, reports.path());
        // The message is evaluated only when the expectation fails, which is when report holds a
        // value.
        EXPECT_FALSE(report.has_value()) << *report;
        ++scripts;
    }
    // Without a minimum, a folder with no scripts in it would pass with nothing checked.
    EXPECT_GE(scripts, 2);
}

}  // namespace
}  // namespace soak
