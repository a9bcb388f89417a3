// The game binary itself in headless mode: the dispatch in main, the script
// from a file or standard input, and the exit statuses a caller sees.

#include <gtest/gtest.h>

#include "game_process.h"

namespace app {
namespace {

using testing::RunGame;
using testing::ScratchFolder;

// Parsing the dumps throws on any line that is not JSON, so this also shows that nothing else
// reaches standard output. The two waits add up: 0.25 + 0.25 = 0.5 in the second dump.
TEST(HeadlessProcess, ScriptFromStandardInputPrintsOneJsonLinePerDump) {
    ScratchFolder folder;
    const testing::RunResult r =
        RunGame(folder, {"--headless", "--script", "-", "--size", "540x1080"},
                "pref-int current_gold 3\nstart\nwait 0.25\ndump\nwait 0.25\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<nlohmann::json> dumps = r.Dumps();
    ASSERT_EQ(dumps.size(), 2u) << r.out;
    EXPECT_EQ(dumps[0]["wallet"], 3);
    EXPECT_DOUBLE_EQ(dumps[1]["time"].get<double>(), 0.5);
}

// A script that does not parse gives 2, one that cannot be read 1, and a command line without a
// script 64. A child that did not exit normally would leave the status at -1. The runs share a
// folder and overwrite each other's stream files, but each result has been read into memory by
// then.
TEST(HeadlessProcess, ExitStatusesTellRefusedFailedAndMisusedApart) {
    ScratchFolder folder;
    const std::filesystem::path data = folder.path() / "data";
    const std::filesystem::path bad = folder.Write("bad.txt", "pref-int current_gold 9\ntap 3\n");
    const testing::RunResult refused =
        RunGame(folder, {"--headless", "--script", bad.string(), "--data-dir", data.string()});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err, "error: line 2: wrong argument count for 'tap' (usage: tap X Y)\n");
    EXPECT_EQ(refused.out, "");
    EXPECT_FALSE(std::filesystem::exists(data / "prefs.db"));

    const testing::RunResult missing =
        RunGame(folder, {"--headless", "--script", (folder.path() / "none.txt").string()});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("cannot read script"), std::string::npos) << missing.err;

    const testing::RunResult misused = RunGame(folder, {"--headless"});
    EXPECT_EQ(misused.status, 64);
    EXPECT_NE(misused.err.find("--script"), std::string::npos) << misused.err;
}

// A document that leaves nothing to play would start a board that can never
// be won: the game refuses it before anything runs, naming the level and rule.
TEST(HeadlessProcess, ADocumentWithNothingToPlayIsRefused) {
    ScratchFolder folder;
    const std::filesystem::path script = folder.Write("run.txt", "start\nwait 1\ndump\n");
    const std::string twoColours =
        R"({"no": 1, "map": [{"values": [0, 1, 0, 1]}, {"values": [1, 0, 1, 0]}, {}]})";
    const struct {
        const char* document;
        const char* message;
    } cases[] = {
        {R"({"levels": []})", "document: the `levels` list is empty"},
        {R"({"levels": [{"no": 1, "map": []}]})", "level 1: no boughs"},
        {R"({"levels": [{"no": 1, "map": [{}, {"values": []}]}]})", "level 1: no birds"},
        {R"({"levels": [{"no": 2147483648, "map": [{"values": [0, 0, 0, 1]}]}]})",
         "levels[0]: `no` 2147483648 does not fit an int"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document);
        const std::filesystem::path levels = folder.Write("levels.json", c.document);
        const testing::RunResult r = RunGame(
            folder, {"--headless", "--script", script.string(), "--levels", levels.string()});
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
    const std::filesystem::path sound =
        folder.Write("levels.json", "{\"levels\": [" + twoColours + "]}");
    const testing::RunResult played =
        RunGame(folder, {"--headless", "--script", script.string(), "--levels", sound.string()});
    EXPECT_EQ(played.status, 0) << played.err;
}

}  // namespace
}  // namespace app
