// The game binary itself in headless mode: the dispatch in main, the script
// from a file or standard input, and the exit statuses a caller sees.

#include <gtest/gtest.h>

#include "game_process.h"

namespace app {
namespace {

using testing::RunGame;
using testing::ScratchFolder;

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

}  // namespace
}  // namespace app
