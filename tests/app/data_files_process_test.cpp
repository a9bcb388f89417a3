// Files that never end, where the game reads or appends: FIFOs and links to
// devices in the data folder, and --levels or --settings pointing at one.
// The game must start (or refuse) without waiting on them, name each, and
// set the data folder's ones aside. Every run has a generous deadline after
// which it is killed, so a game that waits fails the test instead of hanging it.

#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "game_process.h"

namespace app {
namespace {

using testing::ScratchFolder;
using Clock = std::chrono::steady_clock;

// Runs the game until `until` shows in its log (or it ends by itself), then
// asks it to quit as a desktop would; killed when it does not answer in time.
testing::RunResult RunWithDeadline(const ScratchFolder& folder, std::vector<std::string> args,
                                   const std::string& until) {
    // A file of its own per run: a previous run's log must not pass for this one's.
    static int runs = 0;
    const std::filesystem::path err = folder.path() / ("stderr-" + std::to_string(++runs) + ".txt");
    const pid_t pid = testing::SpawnGame(std::move(args), "/dev/null", "/dev/null", err);
    testing::RunResult r;
    if (pid <= 0) return r;
    int status = 0;
    bool ended = false;
    const auto cap = Clock::now() + std::chrono::seconds(60);
    while (!ended && Clock::now() < cap &&
           (until.empty() || testing::ReadAll(err).find(until) == std::string::npos)) {
        ended = waitpid(pid, &status, WNOHANG) == pid;
        if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!ended) {
        kill(pid, SIGTERM);
        const auto quitCap = Clock::now() + std::chrono::seconds(20);
        while (!(ended = waitpid(pid, &status, WNOHANG) == pid) && Clock::now() < quitCap) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    if (!ended) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        r.status = -1;  // it waited on something for good
    } else {
        r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -2;  // -2: ended by a signal
    }
    r.err = testing::ReadAll(err);
    return r;
}

TEST(DataFilesProcess, TheWindowStartsPastFilesThatNeverEndAndSetsThemAside) {
    ScratchFolder folder;
    const std::filesystem::path data = folder.path() / "data";
    std::filesystem::create_directories(data);
    for (const char* name : {"window.txt", "analytics.jsonl", "ad_revenue.jsonl"}) {
        ASSERT_EQ(mkfifo((data / name).c_str(), 0600), 0) << name;
    }
    std::filesystem::create_symlink("/dev/urandom", data / "renderer.txt");

    testing::RunResult r;
    {
        testing::RendererAsked asked;
        r = RunWithDeadline(folder, {"--data-dir", data.string()}, "analytics event PLAY_LEVEL");
    }
    ASSERT_EQ(r.status, 0) << "-1: it waited on a file\n" << r.err;
    for (const char* name : {"window.txt", "renderer.txt", "analytics.jsonl", "ad_revenue.jsonl"}) {
        const std::filesystem::path file = data / name;
        EXPECT_NE(r.err.find(file.string() + ": not a regular file"), std::string::npos)
            << name << "\n"
            << r.err;
        EXPECT_TRUE(std::filesystem::exists(
            std::filesystem::symlink_status(std::filesystem::path(file.string() + ".broken"))))
            << name << " is set aside";
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(data / "window.txt")) << "written on close";
}

// The first frame's kept rasters: a FIFO in place of one of them, or of the
// name a raster is written to before it is renamed into place.
TEST(DataFilesProcess, TheWindowStartsAndClosesPastFifosAmongTheKeptRasters) {
    ScratchFolder folder;
    const std::filesystem::path data = folder.path() / "data";
    ASSERT_EQ(
        RunWithDeadline(folder, {"--data-dir", data.string()}, "analytics event PLAY_LEVEL").status,
        0);
    std::vector<std::filesystem::path> rasters;
    for (const auto& entry : std::filesystem::directory_iterator(data / "start-rasters")) {
        rasters.push_back(entry.path());
    }
    ASSERT_GE(rasters.size(), 2u);
    std::filesystem::remove(rasters[0]);
    ASSERT_EQ(mkfifo(rasters[0].c_str(), 0600), 0);
    ASSERT_EQ(mkfifo((rasters[1].string() + ".new").c_str(), 0600), 0);
    std::filesystem::remove(rasters[1]);  // rasterised again and written through that name

    const testing::RunResult r =
        RunWithDeadline(folder, {"--data-dir", data.string()}, "analytics event PLAY_LEVEL");
    EXPECT_EQ(r.status, 0) << "-1: it waited on a file\n" << r.err;
    EXPECT_TRUE(std::filesystem::is_regular_file(rasters[1])) << "written again on close";
}

struct ContentCase {
    const char* name;
    const char* option;
    bool fifo;  // else a link to /dev/zero
};

class ContentFileProcess : public ::testing::TestWithParam<ContentCase> {};

TEST_P(ContentFileProcess, IsRefusedByNameWithoutWaiting) {
    ScratchFolder folder;
    const std::filesystem::path file = folder.path() / "content.json";
    if (GetParam().fifo) {
        ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    } else {
        std::filesystem::create_symlink("/dev/zero", file);
    }
    const std::filesystem::path script = folder.Write("script.txt", "start\nwait 1\ndump\n");
    const testing::RunResult r = RunWithDeadline(
        folder, {"--headless", "--script", script.string(), GetParam().option, file.string()}, "");
    EXPECT_EQ(r.status, 1) << "-1: it waited on the file\n" << r.err;
    EXPECT_NE(r.err.find(file.string() + ": not a regular file"), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(Files, ContentFileProcess,
                         ::testing::Values(ContentCase{"LevelsAtDevZero", "--levels", false},
                                           ContentCase{"LevelsFifo", "--levels", true},
                                           ContentCase{"SettingsAtDevZero", "--settings", false},
                                           ContentCase{"SettingsFifo", "--settings", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace app
